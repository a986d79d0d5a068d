/*
 * Reads sound definitions from a JSON file, loads their clips and looks definitions up by name.
 * The interface bank is built at the first call of Interface and then kept for the rest of the
 * process, so that first call bears the cost of loading every clip.
 */
#include "core/sound/SoundBank.h"

#include "platform/json/Json.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::core {

namespace {

SoundDefPtr ReadSoundDef(const Json& json)
{
    SoundDef def;
    ReadField(json, "name", def.name);
    // The listed path is used as it stands, so it has to include the file extension.
    for (const QString& clip : Field<QStringList>(json, "clips"))
        def.clips.push_back(AudioClip::LoadWave(AssetPath(clip)));
    ReadField(json, "volume", def.volume);
    ReadField(json, "distMin", def.distMin);
    ReadField(json, "distMax", def.distMax);
    ReadField(json, "pitchMin", def.pitchMin);
    ReadField(json, "pitchMax", def.pitchMax);
    ReadField(json, "loopCount", def.loopCount);
    ReadField(json, "delayMin", def.delayMin);
    ReadField(json, "delayMax", def.delayMax);
    ReadField(json, "repeatMin", def.repeatMin);
    ReadField(json, "repeatMax", def.repeatMax);
    ReadField(json, "soundGroup", def.soundGroup);
    ReadField(json, "spatialBlend", def.spatialBlend);
    ReadField(json, "panMin", def.panMin);
    ReadField(json, "panMax", def.panMax);
    ReadField(json, "rolloffMode", def.rolloffMode);
    // Has to run before the definition is moved into a pointer to const, after which its values
    // can no longer be corrected.
    def.Validate();
    return std::make_shared<const SoundDef>(std::move(def));
}

SoundBank Load(const QString& path)
{
    SoundBank bank;
    for (const Json& def : Field<std::vector<Json>>(ParseJson(ReadFile(path), path), "soundDefs"))
        bank.soundDefs.push_back(ReadSoundDef(def));
    return bank;
}

} // namespace

const SoundBank& SoundBank::Interface()
{
    static const SoundBank bank = Load(AssetPath("Sounds/SoundBank.json"));
    return bank;
}

SoundDefPtr SoundBank::FindByName(const QString& name) const
{
    // The search reads the name through each pointer, so the list must not contain null. It goes
    // through the list in order, which is why the first of two equal names wins.
    const auto found = std::ranges::find(soundDefs, name, &SoundDef::name);
    return found == soundDefs.end() ? nullptr : *found;
}

} // namespace movra::core
