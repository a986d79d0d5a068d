/*
 * Models the gearbox from extruded and lathed parts placed along z, with the input and output
 * shafts on the axis and the layshaft beside them. Its parts fit through shared constants and
 * through z positions repeated in MakeGearbox, so a gear, its mate, its dog teeth, the sleeve and
 * the fork have to be moved together. The add lambda there centres, mirrors and turns each shape,
 * so the helpers can ignore the final pose.
 */
#include "modelling/Samples.h"

// A constant-mesh gearbox with three forward speeds, lying open in the lower half of its housing. The shafts are
// drawn along z, the input at the far end, and then turned to run from left to right.
namespace movra::samples {
namespace {

constexpr double ToothModule = 0.075;
constexpr int TeethPerPair = 48;
// Half the module times the sum of the teeth: 0.075 * 48 / 2 = 1.8. One distance suits all the
// pairs only because the teeth of each add up to 48.
constexpr double ShaftDistance = ToothModule * TeethPerPair / 2;
constexpr double Wall = 2.75;
constexpr double GearHalfWidth = 0.2;

const Transform OnLayshaft = Move(ShaftDistance, 0, 0);

Shape Gear(const Material& material, int teeth, double z, double bore)
{
    // The rim's inner radius. Gears under 26 teeth stay solid, since little room is left between
    // hub and rim: 24 teeth give 0.68 against a hub of 0.42. With 33 teeth it is 1.02, and six
    // holes lighten the web.
    const double rim = ToothModule * teeth / 2 - 0.22;
    if (teeth < 26)
        return Extrude(material, GearOutline(teeth, ToothModule), z - GearHalfWidth, z + GearHalfWidth, 0.012,
                       {Circle(bore)});
    std::vector<Outline> holes{Circle(bore)};
    for (int i = 0; i < 6; ++i)
        holes.push_back(Circle((rim - 0.42) * 0.34, Polar((rim + 0.42) / 2, 60 * i), 16));
    // The web is 0.02 wider than the rim's opening, so that the two overlap and don't merely
    // touch.
    return Extrude(material, GearOutline(teeth, ToothModule), z - GearHalfWidth, z + GearHalfWidth, 0.012,
                   {Circle(rim, {}, 48)})
           + Extrude(material, Circle(rim + 0.02, {}, 48), z - 0.07, z + 0.07, 0.01, holes)
           + Ring(material, bore, 0.42, z - GearHalfWidth, z + GearHalfWidth);
}

/// The layshaft's gear that meshes with a gear of `mateTeeth`: a gap faces the mate's tooth.
Shape LayGear(const Material& material, int mateTeeth, double z)
{
    const int teeth = TeethPerPair - mateTeeth;
    // Turned about its own axis first and only then moved. The 180° points a tooth back at the
    // mate, and half a pitch more puts a gap there: for a mate of 18, 30 teeth make it 180 + 6 =
    // 186°.
    return OnLayshaft * TurnZ(180 + 180.0 / teeth) * Gear(material, teeth, z, 0.22);
}

/// The short teeth, on one face of a gear, over which a sleeve slides.
Shape DogTeeth(double from, double to)
{
    return Extrude(Brass, Toothed(20, 0.39, 0.45), from, to, 0.005, {Circle(0.24)});
}

Shape Sleeve(double z)
{
    // Radius and z pairs. The groove, 0.5 in radius and 0.16 wide, takes the fork's jaws, which
    // have an inner radius of 0.51 and a thickness of 0.13.
    const Outline profile{{0.26, -0.2}, {0.58, -0.2}, {0.6, -0.18}, {0.6, -0.08}, {0.5, -0.08},
                          {0.5, 0.08},  {0.6, 0.08},  {0.6, 0.18},  {0.58, 0.2},  {0.26, 0.2}};
    return Move(0, 0, z) * LatheZ(Chrome, profile, 40);
}

constexpr Vec2 RailCentre{-1.15, 1.15};

Shape Fork(double z, Vec2 rail)
{
    // All angles are taken from the rail's direction, so the same code serves both rails. The jaws
    // span 200°, which leaves the far side open.
    const double towardsRail = AngleOf(rail);
    const Outline jaws = Arc(0.68, towardsRail - 100, towardsRail + 100, {}, 20)
                         + Arc(0.51, towardsRail + 100, towardsRail - 100, {}, 20);
    // Two points of the arc are enough for the hull. The chord between them passes 0.6 * cos 28° =
    // 0.53 from the axis, so the arm ends inside the jaws and stays clear of the groove's floor.
    const Outline arm = Hull(Circle(0.14, rail, 16) + Arc(0.6, towardsRail - 28, towardsRail + 28, {}, 1));
    return Extrude(Copper, jaws, z - 0.065, z + 0.065, 0.015) + Extrude(Copper, arm, z - 0.05, z + 0.05, 0.015)
           + Move(rail.x, rail.y, z) * Ring(Copper, 0.07, 0.16, -0.2, 0.2, 20);
}

Shape Bearing(double z)
{
    // The balls reach from 0.272 to 0.448 and so sink 0.018 into both races, as if they ran in
    // grooves.
    return Move(0, 0, z)
           * (Ring(Chrome, 0.22, 0.29, -0.13, 0.13) + Ring(Chrome, 0.43, 0.52, -0.13, 0.13)
              + Ring(Brass, 0.33, 0.39, -0.02, 0.02) + AroundZ(10, Sphere(Steel, 0.088, {0.36, 0, 0}, 12)));
}

Shape Housing()
{
    const Material paint = Plastic("Housing enamel", 0x3E6A78, 0.4);
    const Material lining = Plastic("Housing lining", 0x55626E, 0.6);
    const auto trough = [](double radius) {
        return Hull(Circle(radius, {}, 48) + Circle(radius, {ShaftDistance, 0}, 48));
    };
    // The bores' radius of 0.52 is the bearings' outer radius; change both together.
    const Shape seats = Repeat(2, OnLayshaft, LatheZ(Steel, Rectangle({0, -4}, {0.52, 4})));
    const Shape flange =
        ExtrudeY(paint, Rectangle({-1.9, -Wall - 0.17}, {ShaftDistance + 1.9, Wall + 0.17}, 0.3), -0.14, 0.1, 0.02);
    const Shape ribs = Repeat(4, Move(0, 0, 1.4), Extrude(paint, trough(1.67), -2.16, -2.04, 0.02));
    const Shape feet =
        MirroredZ(Box(paint, {-1.3, -1.72, Wall - 0.55}, {ShaftDistance + 1.3, -1.5, Wall + 0.15}, 0.08));
    const Shape shell = Extrude(paint, trough(1.58), -Wall - 0.15, Wall + 0.15, 0.05) + flange + ribs;
    // Two rows of five, at x = -1.7 and 3.5, each 0.2 in from the flange's edge.
    const Shape studs = Repeat(2, Move(ShaftDistance + 3.4, 0, 0),
                               Repeat(5, Move(0, 0, 1.25), Move(-1.7, 0, -2.5) * BoltHead(Steel, 0.08)));
    const Outline bracket = Hull(Circle(0.3, RailCentre + Vec2(0.1, 0.12), 20) + Outline{{-1.5, 0}, {-0.75, 0}});
    // The order matters. The box cuts away all above y = 0 and the inner trough hollows the rest,
    // leaving sides of 0.12 and ends of 0.3; the studs and brackets stand above the cut, so they
    // are added after it.
    return shell - Box(Aluminium, {-4, 0, -4}, {6, 4, 4}) - Extrude(lining, trough(1.46), 0.15 - Wall, Wall - 0.15)
           - seats + feet + studs + MirroredZ(Extrude(paint, bracket, Wall - 0.12, Wall + 0.12, 0.03));
}

Shape GearLever()
{
    // Halfway between the forks, (-1.2 + 1.8) / 2 = 0.3, and between the two rails in x.
    const Vec3 foot(RailCentre + Vec2(0.11, 0.15), 0.3);
    const Path stick = Spline({foot, foot + Vec3(0, 0.4, 0), foot + Vec3(0, 0.75, 0.15), foot + Vec3(0, 1.05, 0.45)});
    return Sphere(Steel, 0.17, foot + Vec3(0, 0.2, 0), 20) + Tube(Chrome, 0.055, stick)
           + Sphere(BlackPlastic, 0.22, stick.back(), 24)
           + Box(DarkSteel, foot - Vec3(0.26, 0.25, 0.16), foot + Vec3(0.26, 0.12, 0.16), 0.08);
}

} // namespace

Model MakeGearbox()
{
    Model gearbox{{"gearbox"}};
    const auto add = [&](const std::string& name, const Shape& shape) {
        // Read from the right: the mirror puts the layshaft at x = -1.8, the move sets the two
        // axes at ±0.9, and the turn lays z along x.
        gearbox.Add(name, TurnY(90) * Move(ShaftDistance / 2, 0, 0) * Scale(-1, 1, 1) * shape);
    };
    const Material drive = Metal("Constant-mesh pair", 0x5FB07A, 0.38);
    const Material second = Metal("Second-speed pair", 0xE6B04A, 0.38);
    const Material first = Metal("First-speed pair", 0x5C93E0, 0.38);
    const Vec2 secondRail = RailCentre + Vec2(0.22, 0.25);

    add("Housing", Housing());
    // Ends at -1.7, while the output shaft starts at -1.68: they share an axis but are separate
    // shafts.
    add("InputShaft", Rod(Steel, 0.22, {0, 0, -3.4}, {0, 0, -1.7})
                          + Extrude(Steel, Toothed(12, 0.17, 0.215), -4.2, -3.4, 0.008)
                          + Rod(Steel, 0.11, {0, 0, -4.45}, {0, 0, -4.2}));
    // Dog teeth start at the gear's face, here -2.05 + 0.2 = -1.85.
    add("InputGear", Gear(drive, 18, -2.05, 0.22) + DogTeeth(-1.85, -1.68));
    add("Layshaft", OnLayshaft * Rod(Steel, 0.22, {0, 0, -Wall - 0.2}, {0, 0, Wall + 0.2}));
    add("LayDriveGear", LayGear(drive, 18, -2.05));
    add("LaySecondGear", LayGear(second, 24, -0.35));
    add("LayFirstGear", LayGear(first, 33, 0.95));
    add("OutputShaft", Rod(Steel, 0.22, {0, 0, -1.68}, {0, 0, 3.5})
                           + Extrude(Steel, Toothed(14, 0.22, 0.27), -1.66, -0.74)
                           + Extrude(Steel, Toothed(14, 0.22, 0.27), 1.34, 2.4));
    // Drive passes through two pairs: second gives 30/18 * 24/24 = 1.67 and first 30/18 * 33/15 =
    // 3.67.
    add("SecondGear", Gear(second, 24, -0.35, 0.22) + DogTeeth(-0.72, -0.55));
    add("FirstGear", Gear(first, 33, 0.95, 0.22) + DogTeeth(1.15, 1.32));
    // Both sleeves stand in neutral, 0.28 short of the dog teeth beside them. A fork needs the
    // same z as its sleeve.
    add("TopSleeve", Sleeve(-1.2));
    add("FirstSleeve", Sleeve(1.8));
    add("TopFork", Fork(-1.2, RailCentre));
    add("FirstFork", Fork(1.8, secondRail));
    add("SelectorRails", Rod(Chrome, 0.07, {RailCentre, -Wall - 0.2}, {RailCentre, Wall + 0.2}, 16)
                             + Rod(Chrome, 0.07, {secondRail, -Wall - 0.2}, {secondRail, Wall + 0.2}, 16));
    add("GearLever", GearLever());
    add("InputBearing", Bearing(-Wall));
    add("OutputBearing", Bearing(Wall));
    add("LayFrontBearing", OnLayshaft * Bearing(-Wall));
    add("LayRearBearing", OnLayshaft * Bearing(Wall));

    // The first hole is the shaft's bore. The bolt holes cover radii 0.45 to 0.59, between the hub
    // at 0.35 and the edge at 0.7.
    std::vector<Outline> boltHoles{Circle(0.22)};
    for (int i = 0; i < 4; ++i)
        boltHoles.push_back(Circle(0.07, Polar(0.52, 45 + 90 * i), 12));
    add("OutputFlange", Ring(DarkSteel, 0.22, 0.35, 3.05, 3.5)
                            + Extrude(DarkSteel, Circle(0.7, {}, 40), 3.5, 3.64, 0.02, boltHoles)
                            + Move(0, 0, 3.62) * TurnX(90) * BoltHead(Brass, 0.2));
    gearbox.AddCamera({{0, {-0.3, 0, 0}, 7.2, 14, 42}});
    return gearbox;
}

} // namespace movra::samples
