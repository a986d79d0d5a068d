/*
 * Places each atom from its bonded neighbour by a length and an angle in degrees, starting with C2
 * at the zero point. A change to one bond therefore moves the atoms that hang on it.
 */
#include "modelling/Atoms.h"
#include "modelling/Samples.h"

namespace movra::samples {

/// H₂C=CH–C≡N, which is flat. The carbons are numbered from the nitrile group.
Model MakeAcrylonitrile()
{
    const Vec2 c2(0, 0);
    const Vec2 c1 = c2 + Polar(1.43, 0);
    const Vec2 c3 = c2 + Polar(1.34, 122);

    Model molecule{{"acrylonitrile"}};
    molecule.origin = {0.45, 0.55, 0};
    AddAtom(molecule, "N", Nitrogen(), c1 + Polar(1.16, 0));
    AddAtom(molecule, "C1", Carbon(), c1);
    AddAtom(molecule, "C2", Carbon(), c2);
    AddAtom(molecule, "C3", Carbon(), c3);
    // The three bonds of C2 point to 0, 122 and 244 degrees.
    AddAtom(molecule, "H1", Hydrogen(), c2 + Polar(1.09, 244));
    AddAtom(molecule, "H2", Hydrogen(), c3 + Polar(1.09, 63));
    AddAtom(molecule, "H3", Hydrogen(), c3 + Polar(1.09, 182));
    molecule.AddCamera({{0, molecule.origin, 4.8, 8, 5}});
    return molecule;
}

} // namespace movra::samples
