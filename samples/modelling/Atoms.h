#pragma once

#include "Model.h"

// Atoms in the colours that chemists use. One unit is one ångström.
namespace movra::samples {

inline Shape Hydrogen()
{
    return Sphere(Plastic("Hydrogen", 0xF4F4F2, 0.25), 0.24, {}, 48);
}
inline Shape Carbon()
{
    return Sphere(Plastic("Carbon", 0x3A3D44, 0.25), 0.36, {}, 48);
}
inline Shape Nitrogen()
{
    return Sphere(Plastic("Nitrogen", 0x2F5BE0, 0.25), 0.34, {}, 48);
}
inline Shape Oxygen()
{
    return Sphere(Plastic("Oxygen", 0xE02A22, 0.25), 0.34, {}, 48);
}

inline void AddAtom(Model& molecule, const std::string& name, const Shape& atom, Vec2 position)
{
    molecule.Add(name, atom).At(Move({position, 0}));
}

} // namespace movra::samples
