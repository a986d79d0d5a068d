/*
 * Reads materials, pictures and the scene's environment into the model. ReadGltfLooks keeps one
 * Pictures for the whole call, so materials and sky share decoded images. Each material takes its
 * maps through ReadMap, which resolves texture, sampler and transform and then asks PictureOf for
 * the pixels. Compressed bytes and decoded pixels are both charged to the file's allowance.
 */
#include "platform/gltf/GltfSections.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>

#include <glm/common.hpp>
#include <glm/gtc/color_space.hpp>

#include <cmath>
#include <map>

namespace movra {

namespace {

constexpr int LARGEST_PICTURE_SIDE = 8192;
constexpr size_t CLAMP_TO_EDGE = 33071;

/// Decodes each picture of the file once, and only when something uses it.
class Pictures
{
public:
    explicit Pictures(GltfFile& file) : _file(file) {}

    /// `material` names the material in warnings.
    TextureMap ReadMap(const GltfValue& reference, const QString& material)
    {
        // A missing reference gives a default map, so ReadMaterial can ask for all its maps
        // without testing them first.
        if (!reference)
            return {};
        const GltfValue texture = _file.Follow(reference["index"], "textures");
        const GltfValue transform = reference["extensions"]["KHR_texture_transform"];
        // The horizontal wrap mode decides for the whole map. A texture without a sampler repeats.
        const bool clamped =
            texture["sampler"] && _file.Follow(texture["sampler"], "samplers")["wrapS"].Size(0) == CLAMP_TO_EDGE;
        // The transform's own set of coordinates overrides that of the reference. A set other than
        // 0 only causes a warning, and the picture is still used.
        const size_t set = transform["texCoord"] ? transform["texCoord"].Size() : reference["texCoord"].Size(0);
        if (set != 0)
            _file.Warn(QString("%1: map %2 uses texture coordinates %3; set 0 is used")
                           .arg(material, reference.Path().section('.', -1))
                           .arg(set));
        return {.image = PictureOf(texture),
                .tiling = transform["scale"].Pair(Vec2(1)),
                .offset = transform["offset"].Pair(Vec2(0)),
                .rotation = transform["rotation"].Number(0),
                .repeats = !clamped};
    }

    QImage PictureOf(const GltfValue& texture)
    {
        const GltfValue source = texture["source"];
        if (!source)
            return {};
        // The key is the image and not the texture, so textures that differ only in their sampler
        // share one decoded picture. A new entry starts as a null image, which is what triggers
        // decoding.
        QImage& picture = _decoded[source.Size()];
        if (picture.isNull())
            picture = Decode(_file.Follow(source, "images"));
        return picture;
    }

private:
    QImage Decode(const GltfValue& image)
    {
        QByteArray bytes =
            image["uri"] ? GltfFile::Embedded(image["uri"]) : _file.BufferView(image["bufferView"]).toByteArray();
        _file.Spend(size_t(bytes.size()));
        QBuffer device(&bytes);
        // The first bytes choose the decoder, whatever media type the file states. With detection
        // switched off, Qt tries no other format.
        QImageReader reader(&device, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
        reader.setAutoDetectImageFormat(false);

        // The size is asked for before the pixels are decoded, so that the limits below apply
        // before that memory is needed.
        const QSize size = reader.size();
        if (size.isEmpty())
            image.Refuse("is neither PNG nor JPEG");
        if (size.width() > LARGEST_PICTURE_SIDE || size.height() > LARGEST_PICTURE_SIDE)
            image.Refuse(QString("is larger than %1 pixels").arg(LARGEST_PICTURE_SIDE));
        // Four bytes for each pixel: the largest picture allowed, 8192 by 8192, costs 256 MiB.
        _file.Spend(size_t(size.width()) * size_t(size.height()) * 4);

        QImage picture = reader.read();
        if (picture.isNull())
            image.Refuse("is damaged");
        // Later code gets a single pixel layout, whatever the file stored.
        return std::move(picture).convertToFormat(QImage::Format_RGBA8888);
    }

    GltfFile& _file;
    std::map<size_t, QImage> _decoded;
};

Material::Alpha ReadAlphaMode(const GltfValue& mode)
{
    if (mode.Text() == "BLEND")
        return Material::Alpha::Blend;
    // A missing or unknown mode counts as opaque.
    return mode.Text() == "MASK" ? Material::Alpha::Cutout : Material::Alpha::Opaque;
}

Material ReadMaterial(const GltfValue& source, size_t index, Pictures& pictures)
{
    const QString name = source["name"].Text();
    // The label serves warnings only; an unnamed material is told apart by its index, while its
    // name stays empty.
    const QString label = name.isEmpty() ? QString("material %1").arg(index) : "material \"" + name + '"';
    const auto map = [&](const GltfValue& reference) { return pictures.ReadMap(reference, label); };
    const GltfValue surface = source["pbrMetallicRoughness"];
    const GltfValue extensions = source["extensions"];
    // Multiplies the emissive factor, which allows emission above 1: a factor of 0.5 with a
    // strength of 4 gives 2. Without the extension the factor stays as it is.
    const auto glow = float(extensions["KHR_materials_emissive_strength"]["emissiveStrength"].Number(1));
    return {
        .name = name,
        .shading = extensions["KHR_materials_unlit"] ? Material::Shading::Unlit : Material::Shading::Lit,
        .alphaMode = ReadAlphaMode(source["alphaMode"]),
        .color = surface["baseColorFactor"].Color(Rgba(1)),
        .emission = source["emissiveFactor"].Color(Rgba(0)) * glow,
        .metalness = float(surface["metallicFactor"].Number(1)),
        .roughness = float(surface["roughnessFactor"].Number(1)),
        .alphaCutoff = float(source["alphaCutoff"].Number(0.5)),
        .normalStrength = float(source["normalTexture"]["scale"].Number(1)),
        .twoSided = source["doubleSided"].Flag(),
        .baseMap = map(surface["baseColorTexture"]),
        .detailMap = map(source.Extras()["detailTexture"]),
        .emissionMap = map(source["emissiveTexture"]),
        .metalRoughnessMap = map(surface["metallicRoughnessTexture"]),
        .normalMap = map(source["normalTexture"]),
        .occlusionMap = map(source["occlusionTexture"]),
    };
}

// Paints a panorama one pixel wide, from straight up in row 0 to straight down in row 255. A
// missing top or bottom takes the horizon's colour, so a sky that names only its horizon has a
// single colour.
QImage GradientSky(const GltfValue& sky)
{
    constexpr int ROWS = 256;
    const Rgba horizon = sky["horizon"].Color(Rgba(1));
    const Rgba top = sky["top"].Color(horizon);
    const Rgba bottom = sky["bottom"].Color(horizon);

    QImage panorama(1, ROWS, QImage::Format_RGBA8888);
    for (int row = 0; row < ROWS; ++row) {
        // The cosine is 1 in row 0, near 0 in the middle and -1 in the last row. Its sign picks
        // top or bottom and its size the share: row 64 lies about 45 degrees down and takes about
        // 70 % of the top colour.
        const auto height = float(std::cos(glm::radians(180.0 * row / (ROWS - 1))));
        // Colours are mixed as linear light and encoded as sRGB only for storing.
        const Rgba color = glm::convertLinearToSRGB(glm::mix(horizon, height > 0 ? top : bottom, std::abs(height)));
        panorama.setPixelColor(0, row, QColor::fromRgbF(color.r, color.g, color.b));
    }
    return panorama;
}

} // namespace

void ReadGltfLooks(GltfFile& file, const GltfValue& scene, ModelData& model)
{
    Pictures pictures(file);
    // Charged before the list is built, as a material takes far more memory than the few bytes of
    // text that can declare it.
    file.Spend(file["materials"].Count() * sizeof(Material) * 16);
    const std::vector<GltfValue> materials = file["materials"].Items();
    for (size_t i = 0; i < materials.size(); ++i)
        model.materials.push_back(ReadMaterial(materials[i], i, pictures));
    // The grey fallback for primitives without a material. It must stay last, where the mesh
    // reader expects it; the indices before it match the file's.
    model.materials.emplace_back().color = {0.7F, 0.7F, 0.7F, 1};

    const GltfValue ambient = scene.Extras()["ambient"];
    const GltfValue sky = scene.Extras()["sky"];
    // Either entry creates the environment, so the sky can be assigned below without another test.
    // A sky alone gets white ambient light.
    if (ambient || sky)
        model.environment = EnvironmentSettings{ambient.Color(Rgba(1)), {}};
    if (sky)
        model.environment->sky =
            sky["texture"] ? pictures.PictureOf(file.Follow(sky["texture"], "textures")) : GradientSky(sky);
}

} // namespace movra
