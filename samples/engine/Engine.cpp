/*
 * Builds the engine as a tree of named parts, most with a place to come off to and the working
 * ones with a function from time to pose. All motion but the spark's pulse and the belt's
 * scrolling derives from CrankAngle: pins, piston and rod follow from it by geometry, and the
 * camshafts, valves and springs by way of CamAngle and ValveLift. The shapes meet because they
 * share the constants at the top and the valve's frame, though some matching sizes are plain
 * numbers and have to be changed together. MakeEngine assembles everything and adds the camera's
 * path.
 */
#include "modelling/Samples.h"
#include "modelling/Texture.h"

// A single-cylinder petrol engine with two overhead camshafts, cut open towards the viewer. The crankshaft lies on
// the z axis and turns clockwise; crank angle 0 is the top of the intake stroke.
namespace movra::samples {
namespace {

// At the top of the stroke the crown stands at 0.55 + 1.9 + 0.45 = 2.9, just below the deck and
// level with the floor of CombustionChamber. At the bottom it stands at 1.8. A change to the
// crank, the rod or the crown has to keep that clearance.
constexpr double CrankRadius = 0.55;
constexpr double RodLength = 1.9;
constexpr double Bore = 0.62;
constexpr double CrownAbovePin = 0.45;
constexpr double Deck = 3.0;
constexpr double CamBase = 0.22;
constexpr double CamNose = 0.07;
constexpr double CamNoseOffset = 0.28;
constexpr double TappetTop = 1.7;
constexpr double CrankPulley = 0.3;
constexpr double BeltBack = -1.42;
constexpr double BeltFront = -1.16;
constexpr double StudyTime = 59;

/// The intake or the exhaust half of the head.
struct Bank
{
    std::string name;
    double side;
    // Crank degrees within the cycle of 720 at which the valve is open furthest.
    double fullLiftAngle;
    Material valveHead;
};

const Bank Intake{"Intake", -1, 105, Metal("Intake valve", 0x5C9BE6)};
const Bank Exhaust{"Exhaust", 1, 615, Metal("Exhaust valve", 0xD98452)};

/// The keys are the frames of course.json.
double CrankAngle(double time)
{
    // The pose repeats every 720 degrees. The first key is two cycles before zero and the last
    // seven cycles after it, so the motion ends in the pose in which it began. The study time
    // stands at 3660, which is 60 degrees into an intake stroke.
    static const Keys<double> angles{{0, -1440}, {12, 0},   {17, 180},  {22, 340},         {25, 365},
                                     {30, 540},  {35, 720}, {53, 2880}, {StudyTime, 3660}, {67, 5040}};
    return ValueAt(angles, time);
}

Vec2 CrankPin(double time)
{
    // Angle 0 puts the pin straight up and 90 puts it to the right, which is clockwise for the
    // viewer.
    return Polar(CrankRadius, 90 - CrankAngle(time));
}

double PistonPinHeight(double time)
{
    const Vec2 pin = CrankPin(time);
    // The rod is the long side of a right triangle whose short side is the pin's sideways offset.
    // At angle 0 this gives 0.55 + 1.9 = 2.45, at 90 about 1.82 and at 180 it gives 1.35. The rod
    // must stay longer than the crank radius, or the root would have no real value.
    return pin.y + std::sqrt(RodLength * RodLength - pin.x * pin.x);
}

Transform CrankTurn(double time)
{
    return TurnZ(-CrankAngle(time));
}

/// Its origin is the valve seat and its y runs up the stem.
Transform ValveFrame(const Bank& bank)
{
    // The stem leans 20 degrees outwards on either side. The same 20 degrees are built into the
    // roof of the combustion chamber and the start of the port, so they can't be changed here
    // alone.
    return Move(bank.side * 0.31, 3.16, 0) * TurnZ(-bank.side * 20);
}

Vec3 CamCentre(const Bank& bank)
{
    // The base circle just touches the closed tappet. For the exhaust side the centre comes out
    // near (0.97, 4.96).
    return Apply(ValveFrame(bank), {0, TappetTop + CamBase, 0});
}

double CamAngle(const Bank& bank, double time)
{
    // A camshaft turns once for two turns of the crank. The result is zero at full lift and needs
    // no wrapping, because a whole cycle adds exactly 360 degrees.
    return (CrankAngle(time) - bank.fullLiftAngle) / 2;
}

/// A flat tappet rests on the base circle or on the nose, whichever reaches further.
double ValveLift(const Bank& bank, double time)
{
    // At full lift this is 0.28 + 0.07 - 0.22 = 0.13. It falls to zero about 57.6 cam degrees, or
    // 115 crank degrees, to either side. The intake is thus open from about -10 to 220 and the
    // exhaust from about 500 to 730, so both are open for a moment around the top of the intake
    // stroke.
    return std::max(0.0, CamNoseOffset * Cos(CamAngle(bank, time)) + CamNose - CamBase);
}

Shape CutOpen(Shape shape, double depth = 0, const Material& faces = Section)
{
    // Takes away what lies in front of the given depth; the box's material colours the faces it
    // leaves. The box ends at 1.95 on either side, so a part that reaches further out, such as a
    // pipe, stays whole there.
    return std::move(shape) - Box(faces, {-1.95, -4, depth}, {1.95, 7, 4});
}

/// The centre line of the exhaust port, from the seat to the flange; the intake port mirrors it.
Path PortPath()
{
    // Starts a little below the seat, so that the port breaks through into the chamber.
    Path path{Apply(ValveFrame(Exhaust), {0, -0.05, 0})};
    // The arc begins on the valve's axis, 0.1 above the seat, and already runs along it. It ends
    // level at height 3.491, where the manifolds take over with the same number.
    for (const Vec2 point : Arc(0.36, 160, 90, {0.6825, 3.131}, 7))
        path.emplace_back(point, 0);
    path.emplace_back(1.3, 3.491, 0);
    return path;
}

Shape CombustionChamber(const Material& material)
{
    // A prism with a pitched roof, trimmed to the round bore. The roof falls 0.255 over 0.7, which
    // is 20 degrees, and passes through (0.31, 3.16), so both valve seats lie flat in it.
    return Extrude(material, {{-0.7, 2.9}, {0.7, 2.9}, {0.7, 3.018}, {0, 3.273}, {-0.7, 3.018}}, -1, 1)
           & Lathe(material, Rectangle({0, 2.8}, {Bore, 3.4}), 48);
}

Shape CylinderHead()
{
    const Material inside = Metal("Port walls", 0x9AA1AA, 0.55);
    const Outline body{{-1.2, Deck + 0.03}, {1.2, Deck + 0.03}, {1.2, 3.85}, {0.3, 4.18}, {-0.3, 4.18}, {-1.2, 3.85}};
    const Shape plugHole =
        Lathe(inside, {{0, 3.1}, {0.075, 3.1}, {0.075, 3.66}, {0.19, 3.66}, {0.19, 4.3}, {0, 4.3}}, 20);
    const Shape ports = MirroredX(Tube(inside, 0.19, PortPath(), 20));
    const Shape guides = MirroredX(ValveFrame(Exhaust) * Lathe(Brass, Rectangle({0.042, 0.52}, {0.08, 1.08}), 16));
    const Shape guideHoles = MirroredX(ValveFrame(Exhaust) * Lathe(inside, Rectangle({0, 0.3}, {0.08, 1.2}), 16));
    // The casting is cut open before the hollows are taken out, so the flat section and the walls
    // inside get different materials. The guide holes are as wide as the guides, which are opened
    // separately and added back to fill them.
    const Shape casting = CutOpen(Extrude(Aluminium, Rounded(body, 0.06), -0.95, 0.95, 0.03))
                          - CombustionChamber(inside) - ports - guideHoles - plugHole;

    const Vec2 cam = CamCentre(Exhaust);
    // The tower joins the bearing round the cam's centre to its foot on the sloping top of the
    // head. It stands wholly behind the cutting plane and needs no cut of its own.
    const Outline tower = Hull(Circle(0.26, cam) + Outline{{0.36, 4.1}, {1.12, 3.84}});
    const Shape bearing = Extrude(Aluminium, tower, -0.9, -0.5, 0.025, {Circle(0.12, cam, 24)})
                          + Move(cam.x, cam.y, 0)
                                * (Ring(Brass, 0.11, 0.15, -0.92, -0.48, 24)
                                   + Box(Aluminium, {-0.4, -0.07, -0.86}, {0.4, 0.09, -0.54}, 0.04)
                                   + MirroredX(Move(0.32, 0.09, -0.7) * BoltHead(DarkSteel, 0.06)));
    return casting + CutOpen(guides, 0, Brass) + MirroredX(bearing)
           + MirroredX(Move(0.16, 4.18, -0.72) * BoltHead(DarkSteel, 0.08));
}

Shape WaterJacket(const Material& material, double gap)
{
    // The gap draws all sides in. With 0 the shape hollows out the block, and with 0.004 it
    // becomes the coolant, whose faces then never coincide with the walls around it.
    return Lathe(material, Rectangle({0.72 + gap, 1.7 + gap}, {0.87 - gap, 2.88 - gap}, 0.06), 32);
}

Shape CylinderBlock(const Material& paint)
{
    const auto slab = [&](double halfWidth, double bottom, double top) {
        return ExtrudeY(paint, Rectangle({-halfWidth, -0.95}, {halfWidth, 0.95}, 0.3), bottom, top, 0.02,
                        {Circle(0.67, {}, 48)});
    };
    const Shape ribs = Repeat(5, Move(0, 0.25, 0), MirroredX(Box(paint, {1.0, 1.62, -0.7}, {1.1, 1.69, 0.7}, 0.03)));
    const Shape liner = Lathe(Steel, Rectangle({Bore, 1.15}, {0.67, Deck}), 48);
    const Shape gasket =
        ExtrudeY(Copper, Rectangle({-1.19, -0.95}, {1.19, 0.95}, 0.2), Deck, Deck + 0.03, 0, {Circle(Bore, {}, 48)});
    // Block, liner and gasket are cut one by one so that each shows its own material in the
    // section. The holes of radius 0.67 in the slabs are exactly filled by the liner, and the
    // gasket's top at 3.03 is where the head begins.
    return CutOpen(slab(1.02, 1.25, 2.9) + slab(1.17, 2.9, Deck) + slab(1.17, 1.25, 1.38) + ribs)
           - WaterJacket(paint, 0) + CutOpen(liner, 0, Steel) + CutOpen(gasket, 0, Copper)
           + MirroredX(Move(1.09, 1.38, -0.35) * BoltHead(Steel, 0.055));
}

Shape Crankcase(const Material& paint)
{
    // A larger wall draws the sides and the top inwards, while the bottom stays where the caller
    // puts it. The same outline thus gives the outside with 0 and the cavity with 0.13.
    const auto outline = [](double wall, double bottom) {
        return Rounded({{wall - 1.36, bottom},
                        {1.36 - wall, bottom},
                        {1.36 - wall, 0.55},
                        {1.08 - wall, 1.25 - wall},
                        {wall - 1.08, 1.25 - wall},
                        {wall - 1.36, 0.55}},
                       0.14);
    };
    const Material inside = Plastic("Crankcase lining", 0xE9E2CC, 0.6);
    const Shape cavity =
        Extrude(inside, outline(0.13, -0.8), -0.82, 0.82) + Lathe(inside, Rectangle({0, 1}, {0.67, 1.4}), 48);
    // The outline runs on below the joint at -0.35 and is trimmed there, which removes its rounded
    // lower corners and leaves a square edge for the sump.
    const Shape shell = Extrude(paint, outline(0, -0.8), -0.95, 0.95, 0.04) - Box(paint, {-2, -2, -2}, {2, -0.35, 2});
    const Shape flange = MirroredX(Box(paint, {1.3, -0.35, -0.95}, {1.56, -0.25, 0.95}, 0.03));
    const Shape bolts = MirroredX(Repeat(3, Move(0, 0, 0.5), Move(1.46, -0.25, -0.76) * BoltHead(Steel, 0.06)));
    const Shape mainBearing = Ring(paint, 0.26, 0.42, -1.04, -0.5) + Ring(Brass, 0.21, 0.26, -1.05, -0.48);
    // The case is cut at 0.45, further forward than the cylinder. The extra box takes its neck
    // back to depth 0, in line with the block above. Bolts and bearing are added after the cuts
    // and stay whole.
    return CutOpen(shell + flange, 0.45) - cavity - Box(Section, {-0.9, 0.9, 0}, {0.9, 2, 1}) + bolts + mainBearing;
}

Outline SumpOutline(double wall, double top)
{
    // The wall moves the floor and the sides but not the shoulder at -0.7 or the top, which have
    // values of their own.
    return Rounded({{wall - 1.0, wall - 1.5},
                    {1.0 - wall, wall - 1.5},
                    {1.36 - wall, -0.7},
                    {1.36 - wall, top},
                    {wall - 1.36, top},
                    {wall - 1.36, -0.7}},
                   0.16);
}

Shape Sump()
{
    const Shape pan =
        Extrude(DarkSteel, SumpOutline(0, 0), -0.95, 0.95, 0.04) - Box(DarkSteel, {-2, -0.35, -2}, {2, 1, 2});
    const Shape flange = MirroredX(Box(DarkSteel, {1.3, -0.43, -0.95}, {1.56, -0.35, 0.95}, 0.03));
    // The oil is drawn 0.01 smaller than the hollow of the pan and ends 0.01 behind the cut, so no
    // two faces coincide. The box sets its level at -0.86 and gives the surface its lighter
    // colour.
    const Shape oil = Extrude(Glass("Oil", 0xE39A12, 0.8), SumpOutline(0.1, 0), -0.85, 0.44)
                      - Box(Glass("Oil surface", 0xF0B030, 0.8), {-2, -0.86, -2}, {2, 1, 2});
    const Shape drainPlug = Move(1.13, -1.2, 0) * TurnZ(-114) * BoltHead(Brass, 0.1);
    return CutOpen(pan + flange, 0.45) - Extrude(Aluminium, SumpOutline(0.09, 0.2), -0.86, 0.86) + drainPlug + oil;
}

Shape Crankshaft()
{
    // The points run once round the web, from the half circle about the crank pin down the left
    // side, along the counterweight and up the right. They have to stay in this order or the
    // outline would cross itself.
    const Outline web = Arc(0.3, 0, 180, {0, CrankRadius}) + Outline{{-0.3, 0.05}, {-0.42, -0.08}}
                        + Arc(0.88, 197, 343, {}, 20) + Outline{{0.42, -0.08}, {0.3, 0.05}};
    const Shape cheek = Extrude(DarkSteel, web, 0.17, 0.37, 0.025,
                                {Circle(0.08, Polar(0.66, 240), 16), Circle(0.08, Polar(0.66, 300), 16)})
                        + Rod(Steel, 0.28, {0, 0, 0.37}, {0, 0, 0.43});
    // The cheeks stand 0.17 to either side of the middle, which leaves room for the big end with
    // its half width of 0.15. The pin points straight up, the pose for crank angle 0. The thin
    // rear end of the shaft reaches back far enough to carry both pulley and flywheel.
    return MirroredZ(cheek) + Rod(Chrome, 0.19, {0, CrankRadius, -0.385}, {0, CrankRadius, 0.385})
           + Rod(Chrome, 0.21, {0, 0, -1.1}, {0, 0, -0.37}) + Rod(Chrome, 0.15, {0, 0, -2.15}, {0, 0, -1.1})
           + Rod(Chrome, 0.21, {0, 0, 0.37}, {0, 0, 0.8}) + Extrude(Steel, Toothed(12, 0.135, 0.165), 0.8, 1.15, 0.006);
}

/// Drawn upright, with the big end at the origin.
Shape ConnectingRod()
{
    const Material forged = Metal("Forged steel", 0xC9A45E, 0.4);
    // A thin web between thicker flanges gives the rod its I-shaped section.
    const Shape web = Extrude(
        forged, {{-0.17, 0.24}, {0.17, 0.24}, {0.09, RodLength - 0.14}, {-0.09, RodLength - 0.14}}, -0.035, 0.035);
    const Shape flanges = MirroredX(Extrude(
        forged,
        {{0.12, 0.2}, {0.27, 0.14}, {0.165, 0.55}, {0.11, RodLength - 0.12}, {0.065, RodLength - 0.12}, {0.115, 0.55}},
        -0.09, 0.09, 0.012));
    // The hole matches the crank pin's radius of 0.19, and the one at the small end matches the
    // piston pin's 0.11.
    const Shape bigEnd = Extrude(forged, Circle(0.31), -0.15, 0.15, 0.02, {Circle(0.19)})
                         + MirroredX(Box(forged, {0.24, -0.15, -0.12}, {0.41, 0.15, 0.12}, 0.04)
                                     + Move(0.335, -0.15, 0) * TurnX(180) * BoltHead(DarkSteel, 0.055));
    return web + flanges + bigEnd
           + Extrude(forged, Circle(0.2, {0, RodLength}), -0.14, 0.14, 0.02, {Circle(0.11, {0, RodLength}, 24)});
}

// Lower edges of the ring grooves above the piston pin, the lowest first. Piston cuts a groove
// 0.045 high at each, and AddCrankTrain lays a ring of 0.037 in it with 0.004 free above and
// below. The grooves must stay below the crown at 0.45.
constexpr std::array RingHeights{0.13, 0.24, 0.34};

/// Drawn with its pin at the origin.
Shape Piston()
{
    constexpr double Radius = Bore - 0.012;
    // Each point is a radius and a height. The profile climbs the outside with its grooves,
    // crosses the crown to the axis and comes back along the hollow underside.
    Outline profile{{0.53, -0.42}, {Radius, -0.42}};
    for (const double y : RingHeights)
        profile = profile + Outline{{Radius, y}, {0.55, y}, {0.55, y + 0.045}, {Radius, y + 0.045}};
    profile = profile
              + Outline{{Radius, CrownAbovePin},
                        {0.48, CrownAbovePin},
                        {0.4, CrownAbovePin - 0.04},
                        {0, CrownAbovePin - 0.05},
                        {0, 0.28},
                        {0.46, 0.28},
                        {0.53, 0.05}};
    const Material alloy = Metal("Piston alloy", 0xE2E4E8, 0.38);
    const Shape skirtRelief = Extrude(alloy, Rectangle({-0.34, -0.7}, {0.34, -0.24}, 0.15), -1, 1);
    const Shape pinBore = LatheZ(DarkSteel, Rectangle({0, -1}, {0.112, 1}), 24);
    // The bosses carry the pin and begin 0.16 from the middle, so the rod's small end with its
    // half width of 0.14 swings between them.
    return Lathe(alloy, profile, 48) - skirtRelief - pinBore + MirroredZ(Ring(alloy, 0.112, 0.2, 0.16, 0.54, 24));
}

/// Drawn in the valve's frame, closed.
Shape Valve(const Bank& bank)
{
    const Outline head{{0, -0.035}, {0.225, -0.035}, {0.225, -0.01},           {0.19, 0.015},        {0.11, 0.045},
                       {0.06, 0.1}, {0.042, 0.19},   {0.04, TappetTop - 0.05}, {0, TappetTop - 0.05}};
    const Outline retainer{{0, 1.44}, {0.12, 1.44}, {0.13, 1.5}, {0.21, 1.5}, {0.21, 1.535}, {0, 1.535}};
    // The stem ends 0.05 below the top of the tappet, hidden inside it. Its radius of 0.04 runs in
    // a guide of 0.042.
    return Lathe(bank.valveHead, head, 28) + Lathe(DarkSteel, retainer, 24)
           + Rod(Chrome, 0.24, {0, 1.57, 0}, {0, TappetTop, 0}, 28);
}

void AddValveGear(Model& engine, const Bank& bank)
{
    // The motions below take copies of the frame and the bank, so they don't depend on anything
    // local to this call when they are evaluated later.
    const Transform frame = ValveFrame(bank);
    engine.Add(bank.name + "Valve", Valve(bank))
        .Moves([=](double time) { return frame * Move(0, -ValveLift(bank, time), 0); })
        .ComesOff({bank.side * 1.6, 1.2, 0.6});

    constexpr double SpringSeat = 0.98;
    constexpr double SpringLength = 0.5;
    // 1800 degrees make five turns over the spring's length.
    const Path coil =
        Trace(90, [](double t) { return Vec3(0.165 * Cos(1800 * t), SpringLength * t, 0.165 * Sin(1800 * t)); });
    engine.Add(bank.name + "Spring", Tube(Metal("Spring steel", 0x3FA66B), 0.027, coil, 8))
        .Moves([=](double time) {
            // The coil is squeezed about its own foot and only then moved to its seat, so its
            // lower end stays put and its upper end sinks by exactly the lift. At the full 0.13 it
            // keeps 74 % of its length.
            return frame * Move(0, SpringSeat, 0) * Scale(1, 1 - ValveLift(bank, time) / SpringLength, 1);
        })
        .ComesOff({bank.side * 2.4, 1.7, 0.6});

    // The nose is drawn pointing down at the tappet, so that a cam angle of 0 means full lift.
    const Shape camshaft =
        Extrude(Steel, Hull(Circle(CamBase) + Circle(CamNose, {0, -CamNoseOffset}, 20)), -0.13, 0.13, 0.015)
        + Rod(DarkSteel, 0.11, {0, 0, -1.46}, {0, 0, 0.24}) + Move(0, 0, 0.24) * TurnX(90) * BoltHead(Chrome, 0.07);
    engine.Add(bank.name + "Camshaft", camshaft)
        .Moves([=](double time) { return frame * Move(0, TappetTop + CamBase, 0) * TurnZ(-CamAngle(bank, time)); })
        .ComesOff({bank.side * 0.3, 1.6, 0.6});
}

Shape CamPulley()
{
    const Material anodised = Metal("Anodised pulley", 0x3D78D8, 0.4);
    std::vector<Outline> windows;
    for (int i = 0; i < 5; ++i)
        windows.push_back(Circle(0.125, Polar(0.34, 72 * i), 20));
    // With 36 teeth and twice the radius of the crank pulley's 18, it fits the half speed that
    // CamAngle gives it.
    return Extrude(Steel, Toothed(36, 2 * CrankPulley - 0.04, 2 * CrankPulley), BeltBack, BeltFront, 0,
                   {Circle(0.51, {}, 40)})
           + Extrude(anodised, Circle(0.52, {}, 40), BeltBack + 0.08, BeltFront - 0.08, 0.01, windows)
           + Ring(anodised, 0.11, 0.19, BeltBack, BeltFront, 24);
}

Outline AroundPulleys(double clearance)
{
    // A tight belt follows the convex hull of its pulleys. A clearance of 0.025, half the belt's
    // thickness, lays its inner face on the rims, while 0.17 and 0.13 give the two sides of the
    // cover's wall.
    return Hull(Circle(CrankPulley + clearance, {}, 36) + Circle(2 * CrankPulley + clearance, CamCentre(Intake), 48)
                + Circle(2 * CrankPulley + clearance, CamCentre(Exhaust), 48));
}

void AddTimingDrive(Model& engine)
{
    Node& pulleys = engine.Add("TimingPulleys").ComesOff({5.0, 0.8, 0});
    pulleys
        .Add("CrankPulley",
             Extrude(Steel, Toothed(18, CrankPulley - 0.04, CrankPulley), BeltBack, BeltFront, 0, {Circle(0.15)})
                 + Ring(Brass, 0.15, 0.37, BeltFront, BeltFront + 0.025))
        .Moves(CrankTurn);
    for (const Bank& bank : {Intake, Exhaust})
        pulleys.Add(bank.name + "Pulley", CamPulley()).Moves([=](double time) {
            return Move(CamCentre(bank)) * TurnZ(-CamAngle(bank, time));
        });

    const auto ribs = [](Vec2 uv) {
        // The first tenth of the texture is a yellow mark that lets the eye follow the belt. The
        // rest is ten stripes to the length, half dark and half lighter: 0.32 falls in a dark half
        // and 0.37 in a lighter one.
        return uv.x < 0.1 ? Rgb(0xF2C230) : Rgb(std::fmod(uv.x * 10, 1) < 0.5 ? 0x1E2024 : 0x3C4047);
    };
    // The belt's shape has no motion of its own. Its running is shown by the scrolling texture
    // alone, at a fixed speed that doesn't follow the crank.
    const Material rubber = MakeMaterial(
        {.name = "Belt", .roughness = 0.8, .texture = PaintTexture(256, 4, ribs), .scrollSpeed = {0.6, 0}});
    engine
        .Add("TimingBelt", Sweep(rubber, Rectangle({-0.025, -0.12}, {0.025, 0.12}),
                                 Loop(AroundPulleys(0.025), (BeltBack + BeltFront) / 2)))
        .ComesOff({-8.4, 0.3, -0.6});

    const Material clear = Glass("Clear cover", 0xA9D4F5, 0.3);
    engine
        .Add("BeltCover", Extrude(clear, AroundPulleys(0.17), -1.6, -1.54, 0.02, {Circle(0.17)})
                              + Extrude(clear, AroundPulleys(0.17), -1.54, -1.07, 0, {AroundPulleys(0.13)}))
        .ComesOff({-12.4, 0.3, -1.0});
}

Shape Flywheel()
{
    std::vector<Outline> windows{Circle(0.15)};
    for (int i = 0; i < 6; ++i)
        windows.push_back(Circle(0.24, Polar(0.7, 60 * i), 24));
    // The first window is the hole for the shaft, so the list must not lose it when the six round
    // openings change.
    return Extrude(DarkSteel, Circle(1.06, {}, 48), -1.96, -1.84, 0.015, windows)
           + LatheZ(Steel, Rectangle({1.03, -2.1}, {1.31, -1.72}, 0.04), 56)
           + Extrude(DarkSteel, Toothed(72, 1.33, 1.4), -1.9, -1.76, 0, {Circle(1.3, {}, 56)})
           + Ring(Steel, 0.15, 0.38, -2.05, -1.7)
           + AroundZ(6, Move(0.27, 0, -2.05) * TurnX(-90) * BoltHead(Brass, 0.05));
}

void AddSparkPlug(Model& engine)
{
    Outline insulator{{0, 3.9}, {0.095, 3.9}, {0.095, 4.16}};
    for (int rib = 0; rib < 5; ++rib)
        insulator = insulator + Arc(0.03, -70, 70, {0.06, 4.21 + 0.065 * rib}, 4);
    insulator = insulator + Outline{{0.055, 4.54}, {0, 4.54}};
    // The thread is seven separate ridges and not a spiral. Each is 0.052 high, which is also the
    // step, so they join without gaps and end at 3.654, just under the body.
    const Shape thread = Repeat(7, Move(0, 0.052, 0),
                                Lathe(Steel, {{0, 3.29}, {0.06, 3.29}, {0.076, 3.316}, {0.06, 3.342}, {0, 3.342}}, 16));
    const Shape body =
        Rod(Chrome, 0.125, {0, 3.66, 0}, {0, 3.78, 0}) + ExtrudeY(Chrome, Circle(0.15, {}, 6), 3.78, 3.93, 0.015);
    const Shape electrodes =
        Rod(Copper, 0.016, {0, 3.22, 0}, {0, 3.3, 0}, 8)
        + Tube(Steel, 0.012, Spline({{0.055, 3.3, 0}, {0.055, 3.2, 0}, {0.035, 3.165, 0}, {-0.015, 3.16, 0}}, 3), 6);
    Node& plug = engine
                     .Add("SparkPlug", Lathe(Porcelain, insulator, 20) + thread + body + electrodes
                                           + Rod(Brass, 0.04, {0, 4.54, 0}, {0, 4.68, 0}, 12))
                     .ComesOff({0, 2.1, 0.3});

    const Material spark = MakeMaterial({.name = "Spark", .colour = 0x3050A0, .glow = 0xBFE0FF, .pulseSpeed = 9});
    // As a child of the plug, the spark goes along when the plug comes off.
    plug.Add("Spark",
             Move(0, 3.195, 0)
                 * (Sphere(spark, 0.028, {}, 10) + AroundZ(7, Lathe(spark, {{0, 0}, {0.014, 0}, {0, 0.085}}, 5))));
}

/// A pipe from the exhaust side of the head, opened along its first stretch.
Shape Manifold(const Material& material, const Path& path)
{
    const Outline flange = Hull(Circle(0.3) + Circle(0.1, {0.48, 0}, 16) + Circle(0.1, {-0.48, 0}, 16));
    // The quarter turn points the flange's thickness outwards from the side of the head at 1.2.
    const Transform onHead = Move(1.2, 3.491, 0) * TurnY(90);
    // The bore is made 0.1 longer than the pipe at both ends, so that it cuts clean through and
    // leaves them open. The path needs two different points at its end to give a direction, and
    // its start has to run along x.
    Path through = path;
    through.front().x -= 0.1;
    through.back() += 0.1 * glm::normalize(path.back() - path[path.size() - 2]);
    // Only the rear bolt is added, since the front half of the flange is cut away.
    return CutOpen(Tube(material, 0.25, path, 20) + onHead * Extrude(material, flange, 0, 0.08, 0.015))
           - Tube(Metal("Pipe bore", 0x9AA1AA, 0.55), 0.19, through, 20)
           + onHead * Move(0.46, 0, 0.08) * TurnX(90) * BoltHead(Steel, 0.06);
}

void AddManifolds(Model& engine)
{
    const Shape filter = Move(2.3, 3.491, 0) * TurnY(90)
                         * (Extrude(Plastic("Filter paper", 0xF0C64A, 0.9), Toothed(30, 0.36, 0.45), 0.06, 0.56)
                            + Ring(Chrome, 0.2, 0.48, 0, 0.06)
                            + LatheZ(Chrome, {{0, 0.56}, {0.48, 0.56}, {0.48, 0.61}, {0.3, 0.66}, {0, 0.68}}));
    const Shape injector =
        Move(1.62, 3.66, -0.06) * TurnZ(-40)
        * (Rod(Steel, 0.04, {0, -0.06, 0}, {0, 0.15, 0}, 12) + Rod(BlackPlastic, 0.085, {0, 0.13, 0}, {0, 0.46, 0}, 16)
           + Rod(Brass, 0.05, {0, 0.46, 0}, {0, 0.6, 0}, 12));
    // The whole intake is built on the exhaust side and then mirrored, which lets it use the same
    // Manifold as the other pipe. The filter begins at 2.3, where its pipe ends.
    engine
        .Add("IntakePipe", Scale(-1, 1, 1)
                               * (Manifold(Metal("Intake pipe", 0x5C9BE6, 0.4), {{1.2, 3.491, 0}, {2.3, 3.491, 0}})
                                  + filter + injector))
        .ComesOff({-3.4, 1.9, 0.8});

    Path downpipe{{1.2, 3.491, 0}};
    // The bend starts level at (2.0, 3.491) and ends pointing straight down at (2.6, 2.891), so it
    // joins both straight pieces without a kink.
    for (const Vec2 point : Arc(0.6, 90, 0, {2.0, 2.891}, 9))
        downpipe.emplace_back(point, 0);
    downpipe.emplace_back(2.6, 2.2, 0);
    engine
        .Add("ExhaustPipe", Manifold(Metal("Exhaust pipe", 0xC27E52, 0.42), downpipe)
                                + Move(2.6, 2.2, 0) * Lathe(Steel, Rectangle({0.19, -0.03}, {0.36, 0.06}), 24))
        .ComesOff({1.3, -0.6, 1.0});
}

/// The gases are shown in the frames about the strokes, and are too small to see in the study pose.
void AddGases(Model& engine)
{
    // Small enough to vanish, yet not zero, which would leave a transform that can't be inverted.
    constexpr double Unseen = 0.001;
    const auto isShown = [](double time, double from, double to) {
        // Wrapping brings the negative and the later angles into one cycle. An angle of 3660
        // becomes 60.
        const double angle = Wrap(CrankAngle(time), 720);
        return ((time > 12 && time < 35) || time > StudyTime + 0.1) && angle >= from && angle < to;
    };
    const auto fill = [&](const std::string& name, const Material& gas, double from, double to) {
        engine.Add(name, ExtrudeY(gas, Arc(Bore - 0.01, 1, 179, {}, 24), 0, 1)).Moves([=](double time) {
            // The gas is a half disc of height 1, stretched from the crown to just under the
            // chamber's roof. That is 3.27 - 1.8 = 1.47 at the bottom of the stroke and 0.37 at
            // the top.
            const double crown = PistonPinHeight(time) + CrownAbovePin;
            return Move(0, crown, 0) * (isShown(time, from, to) ? Scale(1, 3.27 - crown, 1) : Scale(Unseen));
        });
    };
    // The three ranges fill the cycle without a gap, and since each excludes its end, no two gases
    // show together. The flame starts 8 degrees before the piston reaches the top at 360.
    fill("FreshCharge", Glowing("Fresh charge", 0x4FA8FF, 0.4), 0, 352);
    fill("Flame", Glowing("Flame", 0xFF7A1A, 0.7), 352, 520);
    fill("BurntGas", Glowing("Burnt gas", 0x5A5652, 0.5), 520, 720);

    const auto flow = [&](const Bank& bank, uint32_t colour, double from, double to) {
        const Shape arrow = Arrow(Glowing(bank.name + " flow", colour), 0.035, {{-0.22, 0, 0}, {0.22, 0, 0}});
        for (int i = 0; i < 2; ++i) {
            engine.Add(bank.name + "Flow" + std::to_string(i + 1), arrow).Moves([=](double time) {
                // An arrow makes its way once in 70 crank degrees, and the second runs half a way
                // behind the first. Both banks move towards positive x, which leads into the head
                // on the intake side and out of it on the exhaust side.
                const double along = Wrap(CrankAngle(time) / 70 + i / 2.0, 1);
                // The size drops to the smallest at both ends of the way, so the jump back to the
                // start isn't seen. At a tenth of the way it is about 0.32, and in the middle it
                // is held at 1.
                const double size =
                    isShown(time, from, to) ? std::max(Unseen, std::min(1.0, 2 * Sin(180 * along) - 0.3)) : Unseen;
                return Move(bank.side * 1.25 + 1.4 * (along - 0.5), 3.491, 0.03) * Scale(size);
            });
        }
    };
    flow(Intake, 0x1D7BFF, 0, 180);
    flow(Exhaust, 0xFF8A2A, 540, 720);
}

void AddCrankTrain(Model& engine)
{
    Node& piston = engine.Add("Piston", Piston())
                       .Moves([](double time) { return Move(0, PistonPinHeight(time), 0); })
                       .ComesOff({-2.7, 1.4, 1.6});
    // The rings hang on the piston and take its motion, so they have none of their own.
    Node& rings = piston.Add("PistonRings").ComesOff({0, 0.85, 0});
    for (size_t i = 0; i < RingHeights.size(); ++i) {
        const Outline section = Rectangle({0.56, RingHeights[i] + 0.004}, {Bore - 0.002, RingHeights[i] + 0.041});
        rings.Add("PistonRing" + std::to_string(i + 1), Lathe(i == 0 ? Brass : DarkSteel, section, 48));
    }
    engine.Add("PistonPin", Ring(Chrome, 0.06, 0.11, -0.5, 0.5, 24))
        .Moves([](double time) { return Move(0, PistonPinHeight(time), 0); })
        .ComesOff({-4.2, 1.2, 1.6});
    engine.Add("ConnectingRod", ConnectingRod())
        .Moves([](double time) {
            const Vec2 pin = CrankPin(time);
            // The rod starts at the crank pin and is turned towards the piston pin. It is drawn
            // upright, hence the 90 degrees taken off. At crank angle 90 the direction is about
            // 106.8 degrees, so the rod leans 16.8 degrees to the left.
            return Move({pin, 0}) * TurnZ(AngleOf(Vec2(0, PistonPinHeight(time)) - pin) - 90);
        })
        .ComesOff({-2.9, 0.6, 1.6});
    engine.Add("Crankshaft", Crankshaft()).Moves(CrankTurn).ComesOff({-2.7, -0.5, 2.2});
    engine.Add("Flywheel", Flywheel()).Moves(CrankTurn).ComesOff({6.6, 0.1, 1.6});
}

} // namespace

Model MakeEngine()
{
    Model engine{{"engine"}};
    engine.origin = {0, 1.9, 0};
    // Has to agree with the last key of the crank's motion and of the camera's path.
    engine.duration = 67;
    engine.studyTime = StudyTime;

    const Material paint = Plastic("Engine enamel", 0x35577F, 0.38);
    engine.Add("CylinderBlock", CylinderBlock(paint)).ComesOff({0, 0.6, -0.2});
    // The coolant is cut 0.004 further back than the block, so its section doesn't lie in the same
    // plane as the block's.
    engine
        .Add("Coolant", CutOpen(WaterJacket(Plastic("Coolant", 0x35C3E8, 0.2), 0.004), -0.004,
                                Plastic("Coolant section", 0x35C3E8, 0.2)))
        .ComesOff({-5.2, -1.8, 1.2});
    engine.Add("CylinderHead", CylinderHead()).ComesOff({0, 1.1, -0.2});
    engine.Add("Crankcase", Crankcase(paint)).ComesOff({0, 0.1, -0.2});
    engine.Add("Sump", Sump()).ComesOff({3.2, 0, 1.6});
    AddCrankTrain(engine);
    AddValveGear(engine, Intake);
    AddValveGear(engine, Exhaust);
    AddSparkPlug(engine);
    AddManifolds(engine);
    AddTimingDrive(engine);
    AddGases(engine);

    const Vec3 whole{0, 2.0, -0.3};
    const Vec3 cylinder{0, 2.8, 0};
    // The first number of a key is its time, and many match the keys in CrankAngle. The keys at 31
    // and 35 are equal and hold the view during the exhaust stroke.
    engine.AddCamera({{0, whole, 12, -35, 14},
                      {6, whole, 11, 24, 10},
                      {8, {0, 1.2, 0}, 5.6, 32, 10},
                      {12, {0, 1.4, 0}, 5.8, 14, 6},
                      {13, cylinder, 5.4, -10, 4},
                      {21, cylinder, 5.0, 4, 2},
                      {23, {0, 3.3, 0}, 2.6, 0, -6},
                      {25, {0, 3.2, 0}, 2.8, 0, -4},
                      {27, {0, 2.2, 0}, 6.6, 6, 4},
                      {30, {0, 2.2, 0}, 6.6, 8, 4},
                      {31, cylinder, 5.4, 12, 4},
                      {35, cylinder, 5.4, 12, 4},
                      {37, {0, 4.2, 0}, 3.6, -8, 8},
                      {41, {0, 4.2, 0}, 3.8, 22, 12},
                      {44, {0, 2.4, -1.2}, 8, 140, 10},
                      {47, {0, 2.4, -1.2}, 8, 165, 8},
                      {49, {0, 0.5, -1.6}, 5.2, 140, 12},
                      {53, {0, 0.5, -1.4}, 5.4, 110, 14},
                      {56, {0, 0.9, 0}, 6.2, 20, 16},
                      {StudyTime, whole, 11.6, 18, 9},
                      {67, whole, 11, -14, 7}});
    return engine;
}

} // namespace movra::samples
