/*
 * Builds the eye as solids of revolution about y, and adds each to the model under its own name.
 * The helpers work in the lathe's frame, where the cornea is at +y and the back pole at -y;
 * MakeEye's add applies LookLeft once, as the last step. Cuts and tilts therefore have to be done
 * before a shape reaches add. The coats share their radii by plain numbers repeated at the calls,
 * so changing one wall means changing its neighbours too.
 */
#include "modelling/Samples.h"
#include "modelling/Texture.h"

// A human eye, 24 mm to 4 units, with a quarter of its wall taken out. It is drawn looking up the y axis, which is
// the lathe's, and then turned to look to the left.
namespace movra::samples {
namespace {

const Transform LookLeft = TurnZ(90);

/// Where the optic nerve leaves: 15° off the axis, towards the nose.
const Transform TowardsDisc = TurnX(17);

/// One coat of the eyeball, from the back pole to a latitude.
Shape Coat(const Material& material, double inner, double outer, double latitude)
{
    // The outer arc climbs from the pole and the inner one returns to it, which closes the
    // outline; swapping the inner arc's angles would make it cross itself.
    return Lathe(material, Arc(outer, -90, latitude, {}, 22) + Arc(inner, latitude, -90, {}, 22), 48);
}

/// Takes out the side that faces up and towards the viewer.
Shape Opened(Shape shape, const Material& faces)
{
    // Each box fills a quarter turn about y. Set 36° apart they overlap, so the wedge removed is
    // 90 + 36 = 126° wide. They reach 4 units, well past the eyeball's radius of 2, so only the
    // faces that meet at the axis show as cuts.
    return std::move(shape) - TurnY(-28) * Box(faces, {0, -4, 0}, {4, 4, 4})
           - TurnY(8) * Box(faces, {0, -4, 0}, {4, 4, 4});
}

Shape OpenedCoat(const Material& material, double inner, double outer, double latitude)
{
    return Opened(Coat(material, inner, outer, latitude), material);
}

Shape Iris()
{
    // Takes uv with the pupil's centre at 0.5 and the rim at radius 1. Sampling the noise by
    // direction, not by angle, leaves no seam, and the factor 22 against 2 makes it change faster
    // around than outwards, which draws radial streaks.
    const auto fibres = [](Vec2 uv) {
        const double radius = glm::length(uv - 0.5) * 2;
        const Vec2 around = glm::normalize(uv - 0.5) * 22.0;
        const Vec3 blue =
            glm::mix(Rgb(0x17508F), Rgb(0x8CCBEA), glm::smoothstep(0.3, 0.7, Noise({around, radius * 2}, 3)));
        const Vec3 withCollar = glm::mix(Rgb(0xA98A3E), blue, glm::smoothstep(0.34, 0.56, radius));
        return glm::mix(withCollar, Rgb(0x10243F), glm::smoothstep(0.8, 1.0, radius));
    };
    const Material material =
        MakeMaterial({.name = "Iris", .roughness = 0.6, .texture = PaintTexture(512, 512, fibres)});
    Shape iris = Lathe(material, {{0.34, 1.67}, {1.02, 1.58}, {1.02, 1.65}, {0.55, 1.73}, {0.34, 1.71}}, 48);
    // Replaces the lathe's uv with a flat projection along y, as the texture expects. 2.04 is
    // twice the outer radius: x = 1.02 gives u = 1, and the pupil's edge at x = 0.34 gives a
    // radius of 0.33, where the collar colour begins.
    for (Face& face : iris.solids.front()) {
        for (Vertex& vertex : face.vertices)
            vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 2.04 + 0.5;
    }
    return iris;
}

/// A vessel that winds over the retina from the optic disc, and its branches.
Shape Vessel(const Material& material, Transform at, double radius, int generations, uint32_t seed)
{
    // The copy of `at` gathers the turns. TurnY leaves the point on the y axis where it is and
    // changes only the heading; the TurnX after it moves on by 4.6° along the sphere. At 1.725 the
    // tube is half sunk in the retina, whose inner face is at 1.73.
    Path path;
    for (uint32_t step = 0; step < 7; ++step) {
        if (step > 0)
            at = at * TurnY(44 * Scatter(seed * 16 + step) - 22) * TurnX(4.6);
        path.push_back(Apply(at, {0, -1.725, 0}));
    }
    Shape vessel = Tube(material, radius, path, 6);
    // Branches start at the parent's last point, so there is no gap. Three generations give 1 + 2
    // + 4 = 7 tubes; a count of 1 or less ends the recursion.
    for (uint32_t branch = 0; branch < 2 && generations > 1; ++branch)
        vessel +=
            Vessel(material, at * TurnY(branch == 0 ? -26 : 26), radius * 0.7, generations - 1, seed * 2 + branch);
    return vessel;
}

Shape Retina()
{
    const Material artery = Plastic("Artery", 0xC81E1E);
    const Material vein = Plastic("Vein", 0x4B4FB0);
    Shape vessels;
    // Headings run from -115° to 115° in steps of 46°, arteries and veins by turns, which leaves
    // 130° without a trunk.
    for (uint32_t i = 0; i < 6; ++i)
        vessels += Vessel(i % 2 == 0 ? artery : vein, TowardsDisc * TurnY(-115 + 46 * i), 0.024, 3, 10 + i * 8);
    return OpenedCoat(Plastic("Retina", 0xF5A860, 0.55), 1.73, 1.8, 32) + Opened(vessels, artery);
}

Shape Patch(const Material& material, double radius)
{
    // Flattened before it is moved, so that the depth of 1.715 isn't scaled as well.
    return Move(0, -1.715, 0) * Scale(1, 0.12, 1) * Sphere(material, radius, {}, 24);
}

Shape OpticNerve()
{
    const Path course = Spline({{0, -1.86, 0}, {0, -2.4, 0}, {-0.08, -3.0, 0.06}, {-0.25, -3.6, 0.2}});
    const Vec3 end = course.back();
    // Follows the last segment of the course, so the two vessels stick out 0.14 beyond the nerve's
    // end along its own direction. The course needs at least two points.
    const Vec3 onward = glm::normalize(end - course[course.size() - 2]) * 0.14;
    return TowardsDisc
           * (Tube(Plastic("Nerve", 0xF3DB8A, 0.55), 0.3, course, 24) + Patch(Plastic("Optic disc", 0xFFF0BE), 0.19)
              + Move(0.07, 0, 0) * Rod(Plastic("Central artery", 0xC81E1E), 0.045, end - onward, end + onward, 10)
              + Move(-0.07, 0, 0) * Rod(Plastic("Central vein", 0x4B4FB0), 0.05, end - onward, end + onward, 10));
}

/// A straight muscle with its tendon, lying on the eyeball's -x side.
Shape Muscle()
{
    // The noise depends on uv.y alone, so a texture 4 texels wide is enough.
    const auto fibres = [](Vec2 uv) { return glm::mix(Rgb(0x9E2F2F), Rgb(0xD9675C), Noise({0, uv.y * 60, 0}, 2)); };
    const Material flesh = MakeMaterial({.name = "Muscle", .roughness = 0.5, .texture = PaintTexture(4, 256, fibres)});
    const auto strap = [](double thickness) {
        Outline section = Circle(1, {}, 20);
        // Squashes the circle into a strap and bends it: the edges, at y = ±1, shift by 0.04 and
        // the middle stays. Both new coordinates are worked out from the old point before it is
        // overwritten.
        for (Vec2& point : section)
            point = {thickness * point.x + 0.04 * point.y * point.y, 0.42 * point.y};
        return section;
    };
    // The tendon begins at radius 1.97, just under the sclera's surface at 2, so that no gap
    // shows. The belly starts from its last point to keep the two joined.
    const Path tendon = Trace(6, [](double t) { return Vec3(Polar(1.97 + 0.1 * t, 146 + 22 * t), 0); });
    const Path belly = Spline({tendon.back(), {-2.09, -0.2, 0}, {-1.95, -1.0, 0}, {-1.55, -2.1, 0}, {-1.1, -3.2, 0}});
    return Sweep(Porcelain, strap(0.05), tendon) + Sweep(flesh, strap(0.11), belly);
}

} // namespace

Model MakeEye()
{
    Model eye{{"eye"}};
    const auto add = [](Node& parent, const std::string& name, const Shape& shape) {
        parent.Add(name, LookLeft * shape);
    };

    add(eye, "Sclera",
        OpenedCoat(MakeMaterial({.name = "Sclera", .colour = 0xFBF8F2, .roughness = 0.25, .alpha = 0.85}), 1.87, 2.0,
                   59));
    // The arcs are centred at y = 0.92 and their ends are chosen to meet the sclera's rim: 1.3 at
    // 37.5° lands on (1.03, 1.71), which is radius 2 at 59°. Move the sclera's latitude and these
    // angles must follow.
    add(eye, "Cornea",
        Lathe(Glass("Cornea", 0xBFE4FA, 0.32), Arc(1.3, 37.5, 90, {0, 0.92}, 12) + Arc(1.2, 90, 35, {0, 0.92}, 12),
              48));
    add(eye, "Choroid", OpenedCoat(Plastic("Choroid", 0x9C2F3A, 0.5), 1.8, 1.87, 34));
    add(eye, "Retina", Retina());
    add(eye, "Iris", Iris());
    add(eye, "Lens", Move(0, 1.3, 0) * Scale(1, 0.44, 1) * Sphere(Glass("Lens", 0x62B8EC, 0.75), 0.78, {}, 40));

    const Material ciliary = Plastic("Ciliary body", 0xC9566A, 0.5);
    const Shape folds = AroundY(36, Move(1.17, 1.26, 0) * Scale(1, 0.7, 0.45) * Sphere(ciliary, 0.13, {}, 8));
    add(eye, "CiliaryBody",
        Opened(Lathe(ciliary, Arc(1.87, 34, 58, {}, 6) + Outline{{1.1, 1.4}, {1.2, 1.2}, {1.46, 0.95}}, 48) + folds,
               ciliary));
    // Two rods per fold, one to the front and one to the back of the lens's edge. They start at
    // 0.72, just inside its surface, and the count of 36 matches the folds.
    const Shape fibres = Rod(Porcelain, 0.009, {0.72, 1.42, 0}, {1.1, 1.28, 0}, 5)
                         + Rod(Porcelain, 0.009, {0.72, 1.18, 0}, {1.1, 1.25, 0}, 5);
    add(eye, "Ligaments", AroundY(36, fibres));

    // The dished top passes 0.93 on the axis, just clear of the lens's back at 1.3 - 0.44 * 0.78 =
    // 0.957.
    const Material gel = Glass("Vitreous body", 0xD5EEF7, 0.16);
    // Only the lower half, so that the retina above it can be seen and picked.
    add(eye, "VitreousBody",
        Lathe(gel, Arc(1.68, -90, 33, {}, 18) + Outline{{0.8, 1.05}, {0, 0.93}}, 40)
            - Box(gel, {-0.35, -4, -4}, {4, 4, 4}));
    // The fovea is raised by 0.02 because it is thinner; otherwise the macula would cover it. Its
    // top is then at -1.685, against -1.689 for the macula.
    add(eye, "Macula",
        Patch(Plastic("Macula", 0xD9A514), 0.22) + Move(0, 0.02, 0) * Patch(Plastic("Fovea", 0x9A5A12), 0.08));
    add(eye, "OpticNerve", OpticNerve());

    Node& muscles = eye.Add("Muscles");
    add(muscles, "LowerMuscle", Muscle());
    add(muscles, "InnerMuscle", TurnY(-90) * Muscle());
    add(muscles, "UpperMuscle", TurnY(-158) * Muscle());
    eye.AddCamera({{0, {0.3, 0, 0}, 5.8, -26, 24}});
    return eye;
}

} // namespace movra::samples
