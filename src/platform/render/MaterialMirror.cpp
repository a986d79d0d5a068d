/*
 * Turns a world material into a drawn one and keeps it current. TemplateFor picks the shader,
 * PropertiesOf and Sync collect its values and textures, and Sync then sets them on the existing
 * object or creates another. A new object is needed when the template or one of the textures
 * changes; other values are sent in place.
 */
#include "platform/render/MaterialMirror.h"

#include "platform/render/DrawSpace.h"

#include <QVector2D>

#include <glm/common.hpp>

#include <array>
#include <cmath>
#include <span>

namespace movra {

namespace {

struct MapSlot
{
    const char* name;
    TextureMap Material::*map;
};

// A template uses the first so many entries, so base must stay in front. The names are prefixes of
// the properties that Sync sets.
constexpr std::array MAP_SLOTS{
    MapSlot{"base", &Material::baseMap},     MapSlot{"detail", &Material::detailMap},
    MapSlot{"glow", &Material::emissionMap}, MapSlot{"finish", &Material::metalRoughnessMap},
    MapSlot{"bump", &Material::normalMap},   MapSlot{"occlusion", &Material::occlusionMap},
};

struct Template
{
    const char* name;
    size_t maps;
};

/// Every map costs time on every pixel, used or not, so a material gets the plainest shader that can show it.
Template TemplateFor(const Material& material)
{
    if (material.shading == Material::Shading::Ghost)
        return {"GhostSurface", 0};
    const auto isUsed = [&](const MapSlot& slot) { return !(material.*slot.map).image.isNull(); };
    // A cutout, or a single map other than the base one, already takes the template with every
    // slot.
    if (material.alphaMode == Material::Alpha::Cutout || std::any_of(MAP_SLOTS.begin() + 1, MAP_SLOTS.end(), isUsed))
        return {"DetailedSurface", MAP_SLOTS.size()};
    return isUsed(MAP_SLOTS.front()) ? Template{"PaintedSurface", 1} : Template{"PlainSurface", 0};
}

// Whole steps of a repeating picture change nothing, so 7.25 becomes 0.25. A clamped picture must
// keep its full offset.
QVector4D Placement(const TextureMap& map)
{
    // A scrolling offset grows without end, and a float would make it stutter.
    const Vec2 offset = map.repeats ? glm::fract(map.offset) : map.offset;
    return ToUniform({map.tiling, offset});
}

QVariantMap PropertiesOf(const Material& material, const Template& kind)
{
    QVariantMap properties{{"tint", ToUniform(material.color)}};
    if (material.shading == Material::Shading::Ghost)
        return properties;

    properties["glow"] = ToUniform(material.emission);
    properties["metalness"] = material.metalness;
    properties["roughness"] = material.roughness;
    properties["lit"] = material.shading == Material::Shading::Lit;
    properties["blended"] = material.alphaMode == Material::Alpha::Blend;
    properties["twoSided"] = material.twoSided;
    // Only the template with every slot gets these. Without a normal map the bump strength is 0,
    // whatever the material says.
    if (kind.maps == MAP_SLOTS.size()) {
        properties["cutoff"] = material.alphaMode == Material::Alpha::Cutout ? material.alphaCutoff : 0;
        properties["bumpStrength"] = material.normalMap.image.isNull() ? 0 : material.normalStrength;
        properties["detailGain"] = material.detailMap.image.isNull() ? 1 : 2;
    }
    return properties;
}

} // namespace

// A null material is replaced by a default one. Syncing here means that Object is set once the
// constructor returns.
MaterialMirror::MaterialMirror(DrawScene& scene, TexturePool& textures, MaterialPtr material)
    : _scene(scene), _texturePool(textures), _material(material ? std::move(material) : std::make_shared<Material>())
{
    Sync();
}

bool MaterialMirror::Sync()
{
    // _sent is a copy by value, because the shared material can change in place.
    if (_sent == *_material)
        return false;
    _sent = *_material;

    const Template kind = TemplateFor(*_material);
    QVariantMap properties = PropertiesOf(*_material, kind);
    std::vector<std::shared_ptr<PictureTexture>> textures;
    for (const MapSlot& slot : std::span(MAP_SLOTS).first(kind.maps)) {
        const TextureMap& map = (*_material).*slot.map;
        const auto use = map.repeats ? PictureTexture::Use::Tiled : PictureTexture::Use::Clamped;
        // The same picture needs two textures when one use tiles it and another clamps it, so the
        // key holds both.
        textures.push_back(_texturePool.Get({map.image.cacheKey(), map.repeats}, _scene, map.image, use));
        properties[QString(slot.name) + "Texture"] = textures.back()->Texture();
        properties[QString(slot.name) + "Placement"] = Placement(map);
        properties[QString(slot.name) + "Turn"] =
            QVector2D(float(std::cos(map.rotation)), float(std::sin(map.rotation)));
    }

    // _templateName is empty at first, so the first call goes on to create the object.
    if (_templateName == kind.name && textures == _textures) {
        for (const auto& [name, value] : properties.asKeyValueRange())
            _object->setProperty(qPrintable(name), value);
        return false;
    }
    if (_material->shading != Material::Shading::Ghost)
        properties["studioTexture"] = QVariant::fromValue<QObject*>(&_scene.Studio());
    // This assignment ends the old material while _textures still holds what it uses. Replacing
    // the textures first could end them under it.
    _object = _scene.Create(kind.name, properties);
    _templateName = kind.name;
    _textures = std::move(textures);
    return true;
}

} // namespace movra
