#pragma once

#include "platform/world/Math.h"

#include <QImage>
#include <QString>

#include <memory>

namespace movra {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A picture on a surface, read at offset + turn(rotation) · (uv × tiling), the rotation in radians about the origin
/// of uv, as glTF's texture transform has it.
struct TextureMap
{
    QImage image;
    Vec2 tiling{1};
    Vec2 offset{0};
    double rotation = 0;
    bool repeats = true;

    bool operator==(const TextureMap&) const = default;
};

/// How a surface looks. Change the fields at any time: the view notices.
struct Material
{
    enum class Shading { Lit, Unlit, Ghost };
    enum class Alpha { Opaque, Cutout, Blend };

    /// The translucent stand-in for a part, tinted by `color`.
    static MaterialPtr Ghost(const Rgba& color);

    QString name;
    Shading shading = Shading::Lit;
    Alpha alphaMode = Alpha::Opaque;
    Rgba color{1};
    Rgba emission{0};
    float metalness = 0;
    float roughness = 0.5F;
    float alphaCutoff = 0.5F;
    float normalStrength = 1;
    bool twoSided = false;
    TextureMap baseMap;
    TextureMap detailMap;
    TextureMap emissionMap;
    TextureMap metalRoughnessMap;
    TextureMap normalMap;
    TextureMap occlusionMap;

    bool operator==(const Material&) const = default;
};

} // namespace movra
