/*
 * Builds an animated direct-current motor from simple solids, then adds arrows and camera moves
 * that explain it. Core, coil, commutator, shaft and fan all move by RotorTurn, so they stay
 * locked together, while poles, brushes and bearings stand still. The pole, brush and wire are
 * modelled for the right side and mirrored for the left. The times of the arrows and the camera
 * are plain numbers that match the keys of RotorAngle, so they must change together.
 */
#include "modelling/Samples.h"

// A demonstration direct-current motor with its shaft on the z axis. The field runs from the north pole on the left
// to the south pole on the right. The right brush is positive, so the current runs away from the viewer (-z) on the
// right: the force I × B on that side points down, and the rotor turns clockwise.
namespace movra::samples {
namespace {

constexpr double StudyTime = 34;
constexpr double Floor = -1.75;
constexpr double CommutatorZ = 1.75;

const Material Red = Plastic("Red", 0xD63430, 0.35);
const Material Blue = Plastic("Blue", 0x2B5FD0, 0.35);

/// 0 with the coil lying flat, where the torque is greatest. The keys are the frames of course.json.
double RotorAngle(double time)
{
    // The rotor rests at 0 from 6 to 18 s, while the field and current arrows appear, then creeps
    // 60° under the force arrows. 2160 is six full turns, so the end pose is the flat one again.
    static const Keys<double> angles{{0, -720}, {6, 0}, {18, 0}, {26, 60}, {StudyTime, 380}, {42, 2160}};
    return ValueAt(angles, time, time < 26);
}

Transform RotorTurn(double time)
{
    return TurnZ(-RotorAngle(time));
}

/// The right-hand pole piece, with its letter on the front.
Shape Pole(const Material& paint)
{
    // The arc runs downwards from 42° to -42° so that the outline closes without crossing itself.
    // Its radius of 1.42 leaves a gap of 0.22 round the core.
    const Outline shoe = Outline{{2.5, -0.95}, {2.5, 0.95}} + Arc(1.42, 42, -42, {}, 16);
    return Extrude(paint, shoe, -1.0, 1.0, 0.04) + Box(DarkSteel, {1.75, Floor, -0.8}, {2.5, -0.95, 0.8}, 0.05);
}

Shape Letter(const Outline& strokes, double x, bool curved)
{
    Path path;
    for (const Vec2 point : strokes)
        path.emplace_back(point + Vec2(x, 0), 1.0);
    if (curved)
        return Tube(Porcelain, 0.05, path, 8);
    // Straight strokes get a tube each, with balls filling the joints, because a single sweep
    // would have to bend sharply at the corners.
    Shape letter = Sphere(Porcelain, 0.05, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i)
        letter += Tube(Porcelain, 0.05, {path[i - 1], path[i]}, 8) + Sphere(Porcelain, 0.05, path[i], 8);
    return letter;
}

Shape Coil()
{
    Shape coil;
    // Two layers, each with two turns above and two below the axis, make eight turns of wire. The
    // step of 0.085 is just under the wire's thickness of 0.086, so neighbours touch.
    for (int layer = 0; layer < 2; ++layer) {
        const double grow = 0.085 * layer;
        const Path turn = Loop(Rectangle({-0.98 - grow, -1.02 - grow}, {0.98 + grow, 1.02 + grow}, 0.3));
        const Shape wire = TurnX(90) * Tube(Copper, 0.043, turn, 8);
        coil += Repeat(2, Move(0, 0.085, 0), Move(0, 0.13, 0) * wire)
                + Repeat(2, Move(0, -0.085, 0), Move(0, -0.13, 0) * wire);
    }
    // Ends at radius 0.27, inside a commutator segment, which spans 0.25 to 0.36.
    const Shape lead =
        Tube(Copper, 0.035, Spline({{0.7, 0.13, 1.1}, {0.5, 0.08, 1.25}, {0.3, 0, 1.38}, {0.27, 0, 1.55}}, 4), 8);
    return coil + AroundZ(2, lead);
}

/// Thin plates with a slot on either side for the coil.
Shape Core()
{
    // The same half turned by 180° completes the outline and leaves slots on the left and right
    // with floors at x = ±0.92. The coil's inner side, at 0.98 - 0.043 = 0.937, just clears them.
    const Outline half = Arc(1.2, 16, 164, {}, 20) + Outline{{-0.92, 0.3}, {-0.92, -0.3}};
    return Repeat(12, Move(0, 0, 0.15),
                  Extrude(Steel, half + Turned(half, 180), -0.89, -0.755, 0.012, {Circle(0.09, {}, 16)}));
}

Shape Commutator()
{
    // Each segment covers 164°, which leaves two gaps of 16°. A brush spans about 14° at this
    // radius, so it cannot touch both segments at once and short the battery.
    const Outline segment = Arc(0.36, -82, 82, {}, 16) + Arc(0.25, 82, -82, {}, 16);
    return Move(0, 0, CommutatorZ)
           * (Extrude(Copper, segment, -0.27, 0.27, 0.012) + TurnZ(180) * Extrude(Brass, segment, -0.27, 0.27, 0.012)
              + Ring(Porcelain, 0.09, 0.25, -0.3, 0.3));
}

/// The right-hand brush on its leaf spring.
Shape Brush(const Material& terminal)
{
    // The strip's wide side, 0.3, is the section's y, which Sweep keeps near +z, so the spring is
    // thin in the direction in which it bends.
    const Path leaf = Spline({{1.0, Floor + 0.05, 0}, {0.95, -1.1, 0}, {0.72, -0.4, 0}, {0.68, 0.18, 0}});
    return Move(0, 0, CommutatorZ)
           * (Box(Plastic("Graphite", 0x33353A, 0.7), {0.355, -0.045, -0.15}, {0.68, 0.045, 0.15}, 0.015)
              + Box(Brass, {0.5, -0.11, -0.18}, {0.7, 0.11, 0.18}, 0.03)
              + Sweep(Brass, Rectangle({-0.018, -0.15}, {0.018, 0.15}), leaf)
              + Box(Brass, {0.9, Floor, -0.18}, {1.55, Floor + 0.06, 0.18}, 0.02)
              + Rod(terminal, 0.13, {1.35, Floor, 0}, {1.35, Floor + 0.36, 0}));
}

Shape Pedestal(double z)
{
    // The bearing ring reaches 0.15, a little past the hole's 0.14, so that no gap shows between
    // them.
    const Outline plate = Hull(Circle(0.24) + Outline{{-0.42, Floor}, {0.42, Floor}});
    return Extrude(Aluminium, plate, z - 0.07, z + 0.07, 0.02,
                   {Circle(0.14), Hull(Circle(0.07, {0, -0.5}, 16) + Circle(0.19, {0, -1.3}, 16))})
           + Ring(Brass, 0.09, 0.15, z - 0.11, z + 0.11, 24)
           + Box(Aluminium, {-0.65, Floor, z - 0.2}, {0.65, Floor + 0.08, z + 0.2}, 0.03)
           + MirroredX(Move(0.53, Floor + 0.08, z) * BoltHead(Steel, 0.07));
}

Shape Battery()
{
    const Transform lying = Move(0, Floor + 0.33, 3.3);
    // The upright bar starts deeper, at 0.28, because the case has curved back to 0.292 at the
    // bar's ends, y = ±0.13; from 0.3 they would float.
    const Shape plus = Box(Porcelain, {0.48, -0.025, 0.3}, {0.74, 0.025, 0.33})
                       + Box(Porcelain, {0.585, -0.13, 0.28}, {0.635, 0.13, 0.33});
    return lying
           * (Rod(BlackPlastic, 0.32, {-0.9, 0, 0}, {0.3, 0, 0}, 32) + Rod(Red, 0.32, {0.3, 0, 0}, {0.9, 0, 0}, 32)
              + Rod(Chrome, 0.11, {0.9, 0, 0}, {1.0, 0, 0}) + Rod(Chrome, 0.24, {-0.93, 0, 0}, {-0.9, 0, 0}) + plus
              + Box(Porcelain, {-0.74, -0.025, 0.3}, {-0.48, 0.025, 0.33}));
}

Shape Wire(const Material& insulation, double start)
{
    const double y = Floor + 0.33;
    return Tube(insulation, 0.045,
                Spline({{start, y, 3.3},
                        {1.45, y, 3.25},
                        {1.85, y - 0.15, 2.75},
                        {1.7, y - 0.15, 2.1},
                        {1.4, y - 0.1, CommutatorZ}}),
                10);
}

/// Arrows that explain a frame; they are too small to see outside it.
void AddArrows(Model& motor, const std::string& name, const Shape& arrows, double from, double to, const Motion& motion)
{
    // The scale acts before the motion, about the arrows' own origin, and stays above 0, where the
    // matrix would have no inverse. Arrows grow during the first 0.4 s and shrink during the last
    // 0.15 s.
    motor.Add(name, arrows).Moves([=](double time) {
        return motion(time) * Scale(std::max(0.001, Progress(time, from, from + 0.4) - Progress(time, to - 0.15, to)));
    });
}

void AddExplanations(Model& motor)
{
    const Motion still = [](double) { return Transform(1); };
    const Shape field = Arrow(Glowing("Field", 0x19B56B), 0.028, {{-1.35, 0, 0}, {1.35, 0, 0}});
    AddArrows(motor, "FieldArrows",
              Repeat(4, Move(0, 0.4, 0), Move(0, -0.6, 1.25) * field)
                  + Repeat(3, Move(0, 0, -0.7), Move(0, 1.3, 0.7) * field),
              6, 26, still);

    const Material yellow = Glowing("Current", 0xFFD21E);
    const Shape current = Arrow(yellow, 0.045, {{1.25, 0.22, 0.9}, {1.25, 0.22, -0.9}})
                          + Arrow(yellow, 0.045, {{-1.25, 0.22, -0.9}, {-1.25, 0.22, 0.9}})
                          + Arrow(yellow, 0.045, {{1.7, 0.3, CommutatorZ}, {0.5, 0.3, CommutatorZ}})
                          + Arrow(yellow, 0.045, {{-0.5, 0.3, CommutatorZ}, {-1.7, 0.3, CommutatorZ}});
    AddArrows(motor, "CurrentArrows", current, 12, 18.1, still);

    const Material magenta = Glowing("Force", 0xE0309A);
    for (const double side : {-1.0, 1.0}) {
        // The arrow starts at the origin so that it grows from its tail. RotorTurn is applied to
        // the tail's position only, not to the arrow, because the force keeps pointing straight up
        // or down while the coil turns.
        AddArrows(motor, side < 0 ? "LeftForce" : "RightForce", Arrow(magenta, 0.06, {{0, 0, 0}, {0, -1.15 * side, 0}}),
                  18, 26, [side](double time) {
                      return Move(Apply(RotorTurn(time), {1.02 * side, 0, 1.3}));
                  });
    }
}

} // namespace

Model MakeMotor()
{
    Model motor{{"motor"}};
    motor.origin = {0, -0.4, 0.7};
    motor.duration = 42;
    motor.studyTime = StudyTime;

    const Outline s = Arc(0.17, 25, 270, {0, 0.17}, 12) + Arc(0.17, 70, -155, {0, -0.17}, 12);
    // The letter is added after the mirroring, or the N would read backwards.
    motor.Add("NorthPole", Scale(-1, 1, 1) * Pole(Red)
                               + Letter({{-0.2, -0.33}, {-0.2, 0.33}, {0.2, -0.33}, {0.2, 0.33}}, -1.98, false));
    motor.Add("SouthPole", Pole(Blue) + Letter(s, 1.98, true));
    motor.Add("Core", Core()).Moves(RotorTurn);
    motor.Add("Coil", Coil()).Moves(RotorTurn);
    motor.Add("Commutator", Commutator()).Moves(RotorTurn);
    motor.Add("Shaft", Rod(Chrome, 0.088, {0, 0, -2.3}, {0, 0, 2.65})).Moves(RotorTurn);
    const Shape blade =
        Move(0, 0.62, -2.1) * TurnY(30) * Scale(0.55, 1, 0.06) * Sphere(Plastic("Fan", 0xF2B230, 0.35), 0.55, {}, 20);
    motor.Add("Fan", AroundZ(5, blade) + Ring(BlackPlastic, 0.088, 0.2, -2.25, -1.95)).Moves(RotorTurn);
    motor.Add("PositiveBrush", Brush(Red));
    motor.Add("NegativeBrush", Scale(-1, 1, 1) * Brush(BlackPlastic));
    motor.Add("FrontBearing", Pedestal(2.4));
    motor.Add("RearBearing", Pedestal(-1.55));
    motor.Add("Battery", Battery() + Wire(Red, 0.98) + Scale(-1, 1, 1) * Wire(BlackPlastic, 0.9));
    // The plan's y points away from the viewer, so -3.95 is the front edge, which leaves room for
    // the battery at z = 3.3.
    motor.Add("Base", ExtrudeY(Plastic("Beech", 0xD8B583, 0.6), Rectangle({-2.9, -3.95}, {2.9, 2.5}, 0.4), Floor - 0.25,
                               Floor, 0.05));
    AddExplanations(motor);

    const Vec3 whole{0, -1.0, 0.9};
    const Vec3 rotor{0, 0, 0.6};
    motor.AddCamera({{0, whole, 8.6, -35, 26},
                     {6, whole, 8, 18, 24},
                     {8, rotor, 5.6, 0, 26},
                     {12, rotor, 5.6, 8, 28},
                     {14, {0, -0.4, 1.2}, 6, 4, 42},
                     {18, {0, -0.4, 1.2}, 6, -6, 40},
                     {20, rotor, 5.2, -14, 18},
                     {26, rotor, 5.2, 14, 18},
                     {28, {0, 0, CommutatorZ}, 2.5, 30, 38},
                     {32, {0, 0, CommutatorZ}, 2.5, 20, 42},
                     {StudyTime, whole, 8, 28, 26},
                     {42, whole, 8, -24, 22}});
    return motor;
}

} // namespace movra::samples
