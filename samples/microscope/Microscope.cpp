/*
 * Assembles a microscope from named nodes, with the parts drawn directly in the model's
 * coordinates or in a local frame that a transform then places. The optical parts from lamp to
 * slide are stacked along the y axis, so their heights depend on each other, and neighbours often
 * overlap slightly to leave no gap. Two tilted frames carry the rest of the optics: one for the
 * revolving objectives and one for the eyepiece. Positive z is the near side.
 */
#include "modelling/Samples.h"

// A school microscope seen from its side: the arm is on the right and the light goes up the y axis.
namespace movra::samples {
namespace {

const Material Enamel = Plastic("Ivory enamel", 0xEEEDE8, 0.3);
const Material Lens = Glass("Lens", 0x8FC8F0, 0.75);

constexpr double StageTop = 2.45;
constexpr double NosepieceTilt = 20;

/// Its y is the axis about which the objectives revolve.
const Transform Nosepiece = Move(0.36, 4.02, 0) * TurnZ(NosepieceTilt);

/// Its y is the axis of the eyepiece, leaning over the arm towards the user.
const Transform Ocular = Move(0.12, 5.0, 0) * TurnZ(-35);

Shape Knurled(const Material& material, double radius, double bottom, double top)
{
    // The number of teeth grows with the radius, which keeps their spacing nearly the same on
    // large and small parts: 0.46 gives 41 teeth and 0.26 gives 23.
    return ExtrudeY(material, Toothed(int(radius * 90), radius - 0.018, radius), bottom, top);
}

Shape Base()
{
    const Outline plan = Hull(Circle(1.15, {-0.25, 0}, 40) + Rectangle({1.2, -0.95}, {2.3, 0.95}, 0.4));
    const Shape feet =
        MirroredZ(Repeat(2, Move(2.5, 0, 0), Rod(BlackPlastic, 0.16, {-0.6, 0, 0.65}, {-0.6, 0.1, 0.65})));
    // The trim reaches up to 0.17 and the body starts at 0.16, so they overlap and no gap shows
    // between them.
    return ExtrudeY(Enamel, plan, 0.16, 0.6, 0.1) + ExtrudeY(Plastic("Base trim", 0x2F5FB3), plan, 0.08, 0.17, 0.02)
           + feet + Box(Plastic("Switch", 0xD23B2C), {1.3, 0.28, 0.9}, {1.65, 0.46, 1.02}, 0.04);
}

Shape Arm()
{
    const Outline side{{1.15, 0.55},  {2.2, 0.55},  {2.25, 2.8}, {1.95, 4.3}, {1.1, 4.78}, {-0.45, 4.78},
                       {-0.45, 4.25}, {0.85, 4.25}, {1.38, 3.8}, {1.45, 2.7}, {1.15, 2.4}};
    return Extrude(Enamel, Rounded(side, 0.35), -0.42, 0.42, 0.08)
           + Box(Enamel, {1.1, 0.5, -0.5}, {2.24, 0.85, 0.5}, 0.15)
           + Box(DarkSteel, {1.02, 1.3, -0.25}, {1.2, 2.3, 0.25}, 0.03);
}

/// Drawn hanging from the origin. The colour of the band is the standard code for the magnification.
Shape Objective(double length, uint32_t band)
{
    // Half a cross-section as radius and height, starting and ending on the axis so that the
    // turned barrel is closed. A length above 0.5 keeps the coloured band below the knurled ring,
    // whose lower edge is at -0.2.
    const Outline barrel{{0, -length},          {0.07, -length}, {0.15, 0.14 - length},
                         {0.17, 0.16 - length}, {0.17, 0},       {0, 0}};
    return Lathe(Chrome, barrel, 28) + Knurled(Steel, 0.2, -0.2, -0.06)
           + Lathe(Plastic("Band " + std::to_string(band), band),
                   Rectangle({0.1, 0.22 - length}, {0.175, 0.3 - length}), 28)
           + Sphere(Lens, 0.06, {0, 0.035 - length, 0}, 12);
}

Shape Knob(const Material& material, double radius, double from, double to)
{
    // The turn lays the knob's y axis along z, so `from` and `to` are distances from the middle
    // plane of the arm. The rod stands out by 0.02, which for the coarse knob ends at 0.74, just
    // where the fine knob begins.
    return Move(1.72, 1.55, 0) * TurnX(90)
           * (Knurled(material, radius, from, to) + Rod(Aluminium, radius * 0.72, {0, from, 0}, {0, to + 0.02, 0}));
}

} // namespace

Model MakeMicroscope()
{
    Model microscope{{"microscope"}};
    microscope.origin = {0.5, 3.3, 0};
    microscope.Add("Base", Base());
    microscope.Add("Arm", Arm());
    microscope.Add(
        "Lamp",
        Lathe(BlackPlastic, {{0, 0.6}, {0.55, 0.6}, {0.5, 0.95}, {0.42, 1.05}, {0.33, 1.05}, {0.33, 1.0}, {0, 1.0}})
            + Move(0, 1.0, 0) * Scale(1, 0.35, 1) * Sphere(Glowing("Lamp", 0xFFF2C4), 0.33));
    microscope.Add("Diaphragm", Knurled(DarkSteel, 0.42, 1.62, 1.76)
                                    + Lathe(BlackPlastic, Rectangle({0.2, 1.52}, {0.36, 1.62}))
                                    + Rod(Chrome, 0.025, {0, 1.69, 0}, {-0.45, 1.69, 0.6}, 8)
                                    + Sphere(BlackPlastic, 0.07, {-0.45, 1.69, 0.6}, 12));
    // The cone reaches up into the hole of the stage. At the stage's underside, y = 2.29, its
    // radius is about 0.23 against 0.24 for the hole, and the flattened lens ends near 2.41, below
    // the stage top of 2.45.
    microscope.Add("Condenser", Lathe(Aluminium, {{0, 1.76}, {0.36, 1.76}, {0.36, 2.1}, {0.2, 2.33}, {0, 2.33}})
                                    + Move(0, 2.33, 0) * Scale(1, 0.4, 1) * Sphere(Lens, 0.19, {}, 20));
    microscope.Add("Stage", ExtrudeY(BlackPlastic, Rectangle({-1.15, -1.1}, {1.12, 1.1}, 0.2), StageTop - 0.16,
                                     StageTop, 0.025, {Circle(0.24)})
                                + Extrude(BlackPlastic, {{1.03, 1.7}, {1.03, 2.3}, {0.45, 2.3}}, -0.25, 0.25, 0.03));

    // Heights are above the stage, as the clips are moved there afterwards. The lowest point,
    // 0.05, has to stay above the slide, which is 0.03 thick.
    const Path spring =
        Spline({{0.8, 0.09, 0}, {0.5, 0.13, 0}, {0.15, 0.06, 0}, {-0.02, 0.05, 0}, {-0.14, 0.09, 0}}, 4);
    const Shape clip = Sweep(Chrome, Rectangle({-0.01, -0.06}, {0.01, 0.06}), spring)
                       + Rod(Chrome, 0.08, {0.78, 0, 0}, {0.78, 0.17, 0}, 16);
    microscope.Add("NearClip", Move(0, StageTop, 0.6) * clip);
    microscope.Add("FarClip", Move(0, StageTop, -0.6) * clip);
    microscope.Add("Slide", Move(0, StageTop, 0)
                                * (Box(Glass("Slide", 0xCDEBF2, 0.7), {-0.29, 0, -0.85}, {0.29, 0.03, 0.85})
                                   + Rod(Plastic("Stained specimen", 0xC8408F), 0.13, {0, 0.03, 0}, {0, 0.036, 0})
                                   + Box(Porcelain, {-0.27, 0.03, 0.66}, {0.27, 0.034, 0.83})));

    microscope.Add("Nosepiece", Nosepiece
                                    * (Lathe(Chrome, {{0, -0.2}, {0.2, -0.2}, {0.62, -0.04}, {0.62, 0}, {0, 0}}, 40)
                                       + Knurled(BlackPlastic, 0.66, -0.03, 0.1)
                                       + Lathe(Enamel, {{0, 0.1}, {0.6, 0.1}, {0.4, 0.42}, {0, 0.42}})));
    // Puts the upright working position on the light axis into the nosepiece's own frame.
    // Multiplied by Nosepiece it cancels to Move(0, 3.8, 0), so the first objective hangs straight
    // down and its barrel ends at 3.8 - 1.15 = 2.65, above the slide. A turn placed between the
    // two revolves an objective about the tilted axis instead, which swings the other two clear of
    // the stage.
    const Transform inUse = glm::inverse(Nosepiece) * Move(0, 3.8, 0);
    microscope.Add("Objective40", Nosepiece * inUse * Objective(1.15, 0x4AA8E8));
    microscope.Add("Objective10", Nosepiece * TurnY(120) * inUse * Objective(0.88, 0xF2C230));
    microscope.Add("Objective4", Nosepiece * TurnY(240) * inUse * Objective(0.62, 0xD23B2C));

    microscope.Add("BodyTube",
                   Rod(DarkSteel, 0.4, {0, 4.76, 0}, {0, 4.88, 0}, 32)
                       + Extrude(Enamel,
                                 Rounded({{-0.46, 4.87}, {0.62, 4.87}, {0.66, 5.1}, {0.02, 5.55}, {-0.46, 5.3}}, 0.12),
                                 -0.38, 0.38, 0.07)
                       + Ocular
                             * (Rod(Enamel, 0.27, {0, 0.2, 0}, {0, 0.62, 0}, 32)
                                + Rod(Aluminium, 0.2, {0, 0.6, 0}, {0, 1.3, 0}, 32)));
    // The outline begins where the tube ends, at 1.3, and dips from the rim at 1.84 to 1.76 in the
    // middle. The flattened lens placed there rises by about 0.04 and so stays below the rim.
    const Outline eyecup{{0, 1.3},     {0.23, 1.3},  {0.23, 1.66}, {0.28, 1.72},
                         {0.28, 1.84}, {0.22, 1.84}, {0.17, 1.76}, {0, 1.76}};
    microscope.Add("Eyepiece", Ocular
                                   * (Lathe(BlackPlastic, eyecup) + Knurled(Chrome, 0.25, 1.38, 1.5)
                                      + Move(0, 1.76, 0) * Scale(1, 0.25, 1) * Sphere(Lens, 0.17, {}, 20)));

    // The knob starts at 0.42, the side face of the arm. The far knobs are the same shapes
    // mirrored in z, so a change here reaches both sides.
    const Shape coarse = Knob(BlackPlastic, 0.46, 0.42, 0.72);
    const Shape fine = Knob(Plastic("Fine knob", 0x2F5FB3), 0.26, 0.74, 1.0);
    microscope.Add("NearCoarseKnob", coarse);
    microscope.Add("FarCoarseKnob", Scale(1, 1, -1) * coarse);
    microscope.Add("NearFineKnob", fine);
    microscope.Add("FarFineKnob", Scale(1, 1, -1) * fine);
    microscope.AddCamera({{0, {0.5, 3.2, 0}, 7.8, -28, 14}});
    return microscope;
}

} // namespace movra::samples
