/*
 * Builds an animated scene of the Moon's phases: painted globes, dark half shells for night, and
 * an enlarged Moon as seen from the Earth. Elongation is the one clock for the Moon: its place,
 * its spin and the shadow on the enlarged copy all derive from it, so they stay in step. The
 * colour functions run once for each pixel through PaintTexture; they take their noise at points
 * on the globe, so it shows no seam where the picture's edges meet.
 */
#include "modelling/Samples.h"
#include "modelling/Texture.h"

// The Sun is on the left, and the Moon goes round the Earth anticlockwise seen from the north (+y). Sizes of Earth
// and Moon are in proportion; distances are not. Night is a dark half shell that always faces away from the Sun, so
// the phases do not depend on how the scene is lit.
namespace movra::samples {
namespace {

constexpr double EarthRadius = 0.9;
constexpr double MoonRadius = EarthRadius * 0.273;
constexpr double OrbitRadius = 2.7;
constexpr Vec3 InsetCentre{2.7, 1.8, -1.2};
constexpr double CameraPitch = 32;

/// The Moon's angle from the Sun. Each frame of course.json moves to its phase and then dwells on it.
double Elongation(double time)
{
    // Angles run on past 360 rather than start again, so that the Moon never turns back. Phase 2
    // arrives at 8 + 10 + 3 = 21 s with 90° and stays until 23 s; the last key falls on the
    // model's duration of 58 s.
    Keys<double> keys{{0, -405}, {8, -45}};
    for (int phase = 0; phase < 8; ++phase) {
        keys.emplace_back(8 + 5 * phase + 3, 45 * phase);
        keys.emplace_back(8 + 5 * phase + 5, 45 * phase);
    }
    keys.emplace_back(58, 720);
    return ValueAt(keys, time, true);
}

/// A patch on a globe: longitude east, latitude north and radius.
struct Spot
{
    double longitude;
    double latitude;
    double radius;
};

/// Positive within the spots, which run together; longitude 0 faces +z.
double Coverage(Vec3 point, const std::vector<Spot>& spots)
{
    // Each spot adds e at its centre, 1 at its radius and less beyond, so a lone spot's edge is
    // where the sum crosses 0, and close neighbours merge. Past cosine 0.8, about 37°, even a 15°
    // spot would add less than 0.01.
    double coverage = -1;
    for (const Spot& spot : spots) {
        const double cosine = glm::dot(point, PointOnGlobe({spot.longitude / 360, 0.5 - spot.latitude / 180}));
        if (cosine > 0.8)
            coverage += std::exp(1 - (1 - cosine) / (1 - Cos(spot.radius)));
    }
    return std::min(coverage, 1.0);
}

bool IsInside(Vec2 point, const Outline& outline)
{
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Counts the edges that a ray to the right crosses; an odd count is inside. Testing both
        // ends with the same > counts a shared corner once and skips level edges, which would
        // divide by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// Rough coasts, as (longitude, latitude).
const std::vector<Outline> Lands{
    {{-17, 15},
     {-15, 25},
     {-6, 35},
     {10, 37},
     {19, 31},
     {32, 31},
     {43, 12},
     {51, 11},
     {40, -4},
     {40, -15},
     {33, -27},
     {20, -35},
     {12, -18},
     {13, -7},
     {8, 4},
     {-8, 5}},
    {{-9, 37},  {-9, 43},  {-1, 44},  {-4, 48},  {9, 54},   {22, 55},  {20, 61},  {13, 56},  {5, 60},
     {24, 71},  {45, 67},  {100, 77}, {179, 68}, {158, 52}, {155, 60}, {137, 55}, {140, 48}, {128, 36},
     {119, 39}, {121, 28}, {107, 20}, {108, 11}, {102, 3},  {92, 22},  {78, 8},   {70, 22},  {57, 26},
     {49, 30},  {59, 21},  {44, 13},  {34, 29},  {36, 36},  {23, 38},  {13, 45},  {3, 42},   {-2, 37}},
    {{-166, 68},
     {-125, 70},
     {-90, 68},
     {-93, 58},
     {-80, 52},
     {-76, 62},
     {-56, 52},
     {-75, 38},
     {-81, 26},
     {-85, 30},
     {-97, 28},
     {-95, 19},
     {-87, 20},
     {-78, 8},
     {-104, 18},
     {-123, 38},
     {-125, 49},
     {-142, 60},
     {-163, 56}},
    {{-78, 8}, {-70, 12}, {-52, 5}, {-35, -6}, {-41, -22}, {-58, -37}, {-68, -54}, {-75, -50}, {-70, -19}, {-81, -5}},
    {{114, -22}, {131, -12}, {139, -17}, {143, -11}, {153, -27}, {147, -39}, {131, -32}, {115, -35}},
    {{-45, 60}, {-21, 71}, {-22, 82}, {-68, 79}, {-55, 71}},
    {{44, -24}, {44, -17}, {50, -13}, {47, -25}},
    {{-5, 50}, {1, 51}, {-4, 59}},
    {{130, 32}, {140, 35}, {143, 44}},
    {{96, 5}, {106, -7}, {116, -4}, {118, 6}, {106, -2}},
    {{131, -1}, {145, -4}, {150, -10}, {139, -8}},
};

Vec3 EarthColour(Vec2 uv)
{
    static const std::vector<Spot> deserts{{0, 23, 10}, {22, 23, 10},  {46, 24, 8},   {62, 38, 8},
                                           {98, 41, 8}, {130, -25, 9}, {-110, 33, 6}, {20, -24, 5}};
    const Vec3 point = PointOnGlobe(uv);
    const double grain = Noise(point * 9.0) - 0.5;
    // Longitudes are brought to the range used in Lands, so u = 0.75 is -90 rather than 270. The
    // noise then shifts the place by up to 2.5° each way, which roughens the straight coasts.
    const Vec2 place =
        Vec2(Wrap(360 * uv.x + 180) - 180, 90 - 180 * uv.y) + 5.0 * Vec2(grain, Noise(point * 9.0 + 40.0) - 0.5);
    const bool isLand = std::ranges::any_of(Lands, [&](const Outline& land) { return IsInside(place, land); });
    Vec3 colour =
        isLand ? glm::mix(Rgb(0x4C8F3F), Rgb(0xD8BC7C), glm::smoothstep(-0.9, 0.6, Coverage(point, deserts) + grain))
               : Rgb(0x1D5BB5);
    // No outline in Lands goes south of -54°, so the southern ice comes from this test alone.
    if (place.y < -68 || place.y > (isLand ? 70 : 80))
        colour = Rgb(0xF2F6FA);
    return glm::mix(colour, Vec3(1), 0.8 * glm::smoothstep(0.56, 0.74, Noise(point * Vec3(4, 8, 4) + 7.0, 5)));
}

Vec3 MoonColour(Vec2 uv)
{
    static const std::vector<Spot> seas{{-16, 33, 14}, {18, 28, 9},  {31, 8, 10},   {59, 17, 7},
                                        {51, -8, 8},   {35, -15, 5}, {-17, -21, 9}, {-39, -24, 6},
                                        {-56, 22, 15}, {-42, 0, 11}, {4, 13, 4}};
    static const std::vector<Spot> brightCraters{{-11, -43, 3}, {-20, 10, 2.2}, {-38, 8, 1.5}, {-47, 24, 1.5}};
    const Vec3 point = PointOnGlobe(uv);
    const double sea = glm::smoothstep(-0.6, 0.5, Coverage(point, seas) + 2 * Noise(point * 7.0) - 1);
    // The brightest ground can slightly exceed 1, as 0.894 * 1.15 = 1.03, and relies on
    // PaintTexture to clamp it.
    const Vec3 ground = glm::mix(Rgb(0xE4E1DA), Rgb(0x93949A), sea) * (0.8 + 0.35 * Noise(point * 18.0));
    return glm::mix(ground, Vec3(1), glm::smoothstep(-1.0, 1.0, Coverage(point, brightCraters)));
}

Material Painted(const std::string& name, int width, Vec3 (*colourAt)(Vec2))
{
    return MakeMaterial(
        {.name = name, .roughness = 1, .texture = PaintTexture(width, width / 2, colourAt), .unlit = true});
}

/// The half of a globe that faces +x, away from the Sun.
Shape Night(double radius, double darkness)
{
    const Material shadow = MakeMaterial({.name = "Night", .colour = 0x182036, .alpha = darkness, .unlit = true});
    // The quarter circle and the centre point turn into a closed upper half ball, which the turn
    // about z lays towards +x. The extra 1.2 % of radius keeps it just outside the painted globe,
    // since surfaces in the same place would flicker.
    return TurnZ(-90) * Lathe(shadow, Arc(radius * 1.012, 0, 90, {}, 16) + Outline{{0, 0}}, 64);
}

// Gives a shift without a turn, so MoonNight keeps facing +x all the way round. At 0° the Moon is
// at -x, between Sun and Earth; at 90° it is at +z, nearest the viewer.
Transform MoonPlace(double time)
{
    return Move(Apply(TurnY(Elongation(time)), {-OrbitRadius, 0, 0}));
}

} // namespace

Model MakeMoonPhases()
{
    Model sky{{"moon"}};
    sky.duration = 58;
    sky.studyTime = 18;

    const auto granules = [](Vec2 uv) {
        return glm::mix(Rgb(0xFFA51F), Rgb(0xFFF3A6), Noise(PointOnGlobe(uv) * 14.0, 3));
    };
    Shape sun = Sphere(Painted("Sun", 512, granules), 1.0, {}, 48);
    for (int layer = 1; layer <= 6; ++layer)
        sun += Sphere(Glowing("Corona", 0xFFB83D, 0.07), 1.0 + 0.008 * layer * layer + 0.02 * layer, {}, 40);
    sky.Add("Sun", sun).At(Move(-5.0, 0, 0));
    sky.Add("Sunlight", Repeat(3, Move(0, 0, 1.3),
                               Arrow(Glowing("Sunlight", 0xFFD95E), 0.02, {{-3.7, 0, -1.3}, {-3.05, 0, -1.3}})));

    sky.Add("Earth", Sphere(Painted("Earth", 1024, EarthColour), EarthRadius, {}, 64)).Moves([](double time) {
        return TurnX(-23.4) * TurnY(30 * time + 110);
    });
    sky.Add("EarthNight", Night(EarthRadius, 0.85));
    // Dashes of 3° repeated every 5° leave gaps of 2°.
    const Shape dash = Tube(Glowing("Orbit", 0x7E9BCB), 0.009,
                            Trace(2, [](double t) { return Vec3(Polar(OrbitRadius, 3 * t), 0); }), 6);
    sky.Add("Orbit", TurnX(90) * AroundZ(72, dash));

    const Material moon = Painted("Moon", 1024, MoonColour);
    sky.Add("Moon", Sphere(moon, MoonRadius, {}, 64)).Moves([](double time) {
        // The spin equals the angle round the Earth plus 90°, which keeps longitude 0 facing the
        // Earth throughout.
        return MoonPlace(time) * TurnY(Elongation(time) + 90);
    });
    sky.Add("MoonNight", Night(MoonRadius, 0.95)).Moves(MoonPlace);

    // Left of the Earth, so that the Sun is not behind the list of steps.
    const Vec3 target{-2.4, 0.1, 0};
    constexpr double Distance = 8.2;

    // The Moon as the northern hemisphere sees it: an enlarged copy whose near side faces the camera.
    const Vec3 toCamera = glm::normalize(target + Apply(TurnX(-CameraPitch), {0, 0, Distance}) - InsetCentre);
    const Vec3 right = glm::normalize(glm::cross(Apply(TurnX(-CameraPitch), {0, 1, 0}), toCamera));
    Node& inset =
        sky.Add("ViewFromEarth", Sphere(moon, 0.85, {}, 64)
                                     + TurnX(90) * Lathe(Glowing("Frame", 0x7E9BCB), Circle(0.014, {1.05, 0}, 6), 64))
            .At(Move(InsetCentre) * Transform(glm::dmat3(right, glm::cross(toCamera, right), toCamera)));
    // At 0° the dark half faces the viewer, a new moon; at 90° it covers the left and leaves the
    // right half lit; at 180° it is hidden behind.
    inset.Add("ViewFromEarthNight", Night(0.85, 0.95)).Moves([](double time) { return TurnY(-90 - Elongation(time)); });

    sky.AddCamera({{0, target, Distance + 1, 0, CameraPitch + 10}, {8, target, Distance, 0, CameraPitch}});
    return sky;
}

} // namespace movra::samples
