#pragma once

#include "Maths.h"

#include <cstdint>
#include <memory>
#include <string>

namespace movra::samples {

/// A metallic-roughness material. Colours are sRGB, 0xRRGGBB.
struct MaterialSettings
{
    std::string name;
    uint32_t colour = 0xFFFFFF;
    double metallic = 0;
    double roughness = 0.5;
    double alpha = 1;
    uint32_t glow = 0;
    std::string texture = {}; ///< a PNG picture, multiplied by the colour
    bool unlit = false;       ///< shows its colour whatever light falls on it
    double pulseSpeed = 0;    ///< of the glow, in radians a second
    Vec2 scrollSpeed = {};    ///< of the texture, in repeats a second
};

using Material = std::shared_ptr<const MaterialSettings>;

inline Material MakeMaterial(MaterialSettings settings)
{
    return std::make_shared<const MaterialSettings>(std::move(settings));
}

inline Material Metal(std::string name, uint32_t colour, double roughness = 0.35)
{
    return MakeMaterial({.name = std::move(name), .colour = colour, .metallic = 0.85, .roughness = roughness});
}

inline Material Plastic(std::string name, uint32_t colour, double roughness = 0.45)
{
    return MakeMaterial({.name = std::move(name), .colour = colour, .roughness = roughness});
}

inline Material Glass(std::string name, uint32_t colour, double alpha)
{
    return MakeMaterial({.name = std::move(name), .colour = colour, .roughness = 0.12, .alpha = alpha});
}

inline Material Glowing(std::string name, uint32_t colour, double alpha = 1)
{
    return MakeMaterial({.name = std::move(name), .colour = colour, .alpha = alpha, .unlit = true});
}

inline const Material Steel = Metal("Steel", 0xB4BAC2, 0.34);
inline const Material Chrome = Metal("Chrome", 0xE4E7EB, 0.2);
inline const Material DarkSteel = Metal("Dark steel", 0x69717C, 0.42);
inline const Material Aluminium = Metal("Aluminium", 0xB2B7BF, 0.5);
inline const Material Brass = Metal("Brass", 0xE0B55C, 0.32);
inline const Material Copper = Metal("Copper", 0xE08A56, 0.32);
inline const Material BlackPlastic = Plastic("Black plastic", 0x24272C);
inline const Material Porcelain = Plastic("Porcelain", 0xF5F3EC, 0.2);

/// Faces that a cutaway has opened are painted red, as on teaching models.
inline const Material Section = Plastic("Section", 0xD23B2C, 0.55);

} // namespace movra::samples
