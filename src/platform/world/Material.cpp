/*
 * Makes a new blended material on each call, so recolouring one ghost leaves others as they are.
 */
#include "platform/world/Material.h"

namespace movra {

MaterialPtr Material::Ghost(const Rgba& color)
{
    auto ghost = std::make_shared<Material>();
    ghost->name = "Ghost";
    ghost->shading = Shading::Ghost;
    ghost->alphaMode = Alpha::Blend;
    ghost->color = color;
    return ghost;
}

} // namespace movra
