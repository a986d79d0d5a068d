/*
 * Turns glTF animations into tracks, whose curves target nodes by index. ReadTrack opens a curve
 * for each channel it can use and has ReadKeys fill it; the property must be set first, as
 * ReadKeys derives the number of components and the mirroring from it. The first animation flagged
 * as legacy becomes the legacy clip instead of a track.
 */
#include "platform/gltf/GltfSections.h"

#include <algorithm>
#include <cmath>

namespace movra {

namespace {

std::optional<Curve::Property> ReadProperty(const QString& path)
{
    if (path == "translation")
        return Curve::Property::Position;
    if (path == "rotation")
        return Curve::Property::Rotation;
    return path == "scale" ? std::optional(Curve::Property::Scale) : std::nullopt;
}

Curve::Interpolation ReadInterpolation(const QString& name)
{
    if (name == "STEP")
        return Curve::Interpolation::Step;
    return name == "CUBICSPLINE" ? Curve::Interpolation::Cubic : Curve::Interpolation::Linear;
}

void ReadKeys(GltfFile& file, const GltfValue& sampler, Curve& curve)
{
    curve.interpolation = ReadInterpolation(sampler["interpolation"].Text());
    for (const glm::vec4& time : file.ReadVectors(sampler["input"], 1, 1))
        curve.times.push_back(time.x);
    // Equal neighbours pass. An empty list must stop here, as ReadTrack takes the first and last
    // time.
    if (curve.times.empty() || !std::ranges::is_sorted(curve.times))
        sampler["input"].Refuse("does not hold ascending times");

    const bool rotates = curve.property == Curve::Property::Rotation;
    curve.values = file.ReadVectors(sampler["output"], rotates ? 4 : 3, rotates ? 4 : 3);
    // A cubic key stores in-tangent, value and out-tangent, so 4 keys need 12 values; otherwise
    // they need 4.
    if (curve.values.size() != curve.times.size() * (curve.interpolation == Curve::Interpolation::Cubic ? 3 : 1))
        sampler["output"].Refuse("does not match the times");

    if (curve.property == Curve::Property::Scale)
        return;
    // Mirroring z negates z of a position, but x and y of a rotation quaternion. Cubic tangents
    // change in the same way; scale does not change at all.
    for (glm::vec4& value : curve.values)
        value *= rotates ? glm::vec4(-1, -1, 1, 1) : glm::vec4(1, 1, -1, 1);
}

TrackPtr ReadTrack(GltfFile& file, const GltfValue& animation)
{
    // Seeds for min and max. Without a usable channel the range becomes 0 to 0.
    Track track{animation["name"].Text(), INFINITY, 0, {}};
    const GltfValue samplers = animation["samplers"];
    for (const GltfValue& channel : animation["channels"].Items()) {
        const GltfValue target = channel["target"];
        const auto property = ReadProperty(target["path"].Text());
        if (!property || !target["node"])
            continue;
        Curve& curve = track.curves.emplace_back();
        curve.target = target["node"].IndexInto(file["nodes"]);
        curve.property = *property;
        ReadKeys(file, samplers.At(channel["sampler"].IndexInto(samplers)), curve);
        track.start = std::min<double>(track.start, curve.times.front());
        track.end = std::max<double>(track.end, curve.times.back());
    }
    // The end is settled first because it limits the default start: keys from 2 to 5 with an end
    // of 1 in the extras give a start of 1.
    track.end = animation.Extras()["end"].Number(track.end);
    track.start = animation.Extras()["start"].Number(std::min(track.start, track.end));
    if (track.end < track.start)
        animation.Refuse("ends before it starts");
    return std::make_shared<const Track>(std::move(track));
}

std::optional<double> OptionalNumber(const GltfValue& value)
{
    return value ? std::optional(value.Number()) : std::nullopt;
}

} // namespace

void ReadGltfAnimations(GltfFile& file, ModelData& model)
{
    for (const GltfValue& animation : file["animations"].Items()) {
        const GltfValue extras = animation.Extras();
        TrackPtr track = ReadTrack(file, animation);
        if (!extras["legacy"].Flag())
            model.tracks.push_back(std::move(track));
        else if (!model.legacyClip)
            model.legacyClip =
                LegacyClip{std::move(track), OptionalNumber(extras["startTime"]), OptionalNumber(extras["stopTime"])};
    }
}

} // namespace movra
