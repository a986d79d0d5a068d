/*
 * Builds a water molecule with the oxygen at the origin and the hydrogens below it, each 52.25° to
 * one side of straight down.
 */
#include "modelling/Atoms.h"
#include "modelling/Samples.h"

namespace movra::samples {

Model MakeWater()
{
    constexpr double BondLength = 0.958;
    constexpr double BondAngle = 104.5;
    Model water{{"water"}};
    water.origin = {0, -0.25, 0};
    AddAtom(water, "O", Oxygen(), {0, 0});
    AddAtom(water, "H1", Hydrogen(), Polar(BondLength, -90 - BondAngle / 2));
    AddAtom(water, "H2", Hydrogen(), Polar(BondLength, -90 + BondAngle / 2));
    return water;
}

} // namespace movra::samples
