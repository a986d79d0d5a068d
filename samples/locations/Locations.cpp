/*
 * Builds three settings for showing a model: a workshop, a studio and a space scene, each returned
 * as a Model of its own. Helpers make the larger shapes near the origin, and the Make functions
 * move them into place and add lights, surroundings and camera bounds. Bench, walls, tools and
 * camera bounds are laid out from the same bench height and half room width, so they follow a
 * change to either. Textures are painted by functions that turn a texture coordinate into a
 * colour.
 */
#include "modelling/Samples.h"
#include "modelling/Texture.h"

namespace movra::samples {
namespace {

constexpr double BenchTop = -3.75;
constexpr double RoomHalf = 30;

void AddLight(Model& location, const std::string& name, double yaw, double pitch, Light light)
{
    location.Add(name).At(TurnY(yaw) * TurnX(-pitch)).light = light;
}

// The node stands in the middle and carries the full extent: y from -3.55 to 30 gives a centre of
// 13.225 and a size of 33.55. `low` must be the smaller corner on each axis, or the size turns
// negative.
void AddCameraBounds(Model& location, Vec3 low, Vec3 high)
{
    location.Add("CameraBounds").At(Move((low + high) / 2.0)).cameraBoundsSize = high - low;
}

/// Makes a texture repeat every `size` units on a shape whose texture coordinates are in units.
Shape Tiled(Shape shape, double size)
{
    for (Solid& solid : shape.solids) {
        for (Face& face : solid) {
            for (Vertex& vertex : face.vertices)
                vertex.uv /= size;
        }
    }
    return shape;
}

Shape Bench()
{
    const auto planks = [](Vec2 uv) {
        const double plank = std::floor(uv.y * 8);
        // Going round a circle as u runs from 0 to 1 makes the grain meet itself where the tile
        // repeats. The 9 per plank moves each plank to another part of the noise, so the grain
        // does not run on across a joint.
        const double grain = Noise({Cos(360 * uv.x), uv.y * 130, Sin(360 * uv.x) + 9 * plank}, 3);
        const double joint = std::fmod(uv.y * 8, 1) < 0.02 ? 0.82 : 1;
        return glm::mix(Rgb(0xA88D6C), Rgb(0xC9B391), 0.7 * grain + 0.3 * Scatter(uint32_t(plank))) * joint;
    };
    const Material wood = MakeMaterial({.name = "Bench", .roughness = 0.7, .texture = PaintTexture(256, 512, planks)});
    // The slab is 60 units wide and a tile 20, so the texture repeats three times and each of its
    // eight planks is 2.5 units wide.
    return Tiled(ExtrudeY(wood, Rectangle({-RoomHalf, -RoomHalf}, {RoomHalf, RoomHalf}), BenchTop - 1, BenchTop), 20);
}

/// Hangs from the origin.
Shape Spanner(double size)
{
    // The arc leaves a gap of 70 degrees at the bottom; the three points added after it lead up
    // into the head and form the mouth.
    const Outline jaw = Arc(0.62, -55, 235, {0, -5}, 16);
    const Shape openEnd = Extrude(Steel, jaw + Outline{{-0.3, -4.85}, {0, -4.72}, {0.3, -4.85}}, 0, 0.2, 0.04);
    return Scale(size)
           * (Extrude(Steel, Circle(0.5, {}, 20), 0, 0.22, 0.04, {Circle(0.3, {}, 6)})
              + Box(Steel, {-0.22, -4.5, 0.02}, {0.22, -0.4, 0.17}, 0.08) + openEnd);
}

Shape Screwdriver(const Material& grip, double length)
{
    // The grip is up to 0.4 in radius, so this shift keeps its back from sinking into the wall at
    // z = 0.
    return Move(0, 0, 0.4)
           * (Lathe(grip, Rounded({{0, -2}, {0.24, -2}, {0.4, -1.2}, {0.36, 0.2}, {0, 0.2}}, 0.2), 12)
              + Rod(Steel, 0.08, {0, -2 - length, 0}, {0, -2, 0}, 8));
}

Shape ToolWall()
{
    const auto pegHole = [](Vec2 uv) {
        return glm::mix(Rgb(0x44566B), Rgb(0x667C95), glm::smoothstep(0.07, 0.11, glm::length(uv - 0.5)));
    };
    const Material pegboard =
        MakeMaterial({.name = "Pegboard", .roughness = 0.8, .texture = PaintTexture(32, 32, pegHole)});
    Shape wall = Box(pegboard, {-RoomHalf, BenchTop, -0.3}, {RoomHalf, 19, 0})
                 + Box(Plastic("Shelf", 0xC49C6B, 0.7), {-RoomHalf, 19, -0.3}, {RoomHalf, 19.5, 2});
    for (int i = 0; i < 6; ++i)
        wall += Move(-27.8 + 1.6 * i, 10.5, 0) * Spanner(1.2 - 0.11 * i);
    const std::array grips{Plastic("Red grip", 0xC8584C), Plastic("Yellow grip", 0xE0B74E),
                           Plastic("Blue grip", 0x4F79B8)};
    for (int i = 0; i < 5; ++i)
        wall += Move(15 + 1.7 * i, 10.5, 0) * Scale(1.3) * Screwdriver(grips[i % 3], 2 + 0.55 * i);
    return wall
           + Move(26, 10, 0.5)
                 * (Box(DarkSteel, {-1.6, -0.55, -0.5}, {1.6, 0.55, 0.5}, 0.2)
                    + Rod(Plastic("Handle", 0xB98A55), 0.32, {0, -8, 0}, {0, 0, 0}, 12));
}

Shape Window()
{
    const Shape bars = Repeat(4, Move(8, 0, 0), Box(Porcelain, {-12.3, 1, 0}, {-11.7, 17, 0.4}))
                       + Repeat(3, Move(0, 8, 0), Box(Porcelain, {-12.3, 0.7, 0}, {12.3, 1.3, 0.45}));
    return Box(Glowing("Daylight", 0xD5E9FB), {-12, 1, 0}, {12, 17, 0.1}) + bars;
}

Vec3 StarField(Vec2 uv)
{
    const Vec3 direction = PointOnGlobe(uv);
    const double fromGalaxy = glm::dot(direction, glm::normalize(Vec3(0.55, 0.7, -0.45)));
    const double milkyWay =
        std::abs(fromGalaxy) < 0.5 ? std::exp(-30 * fromGalaxy * fromGalaxy) * Noise(direction * 6.0, 3) : 0;
    // The factors must match the size given to PaintTexture. 4096 exceeds the 3072 columns, so no
    // two pixels share a number.
    const auto pixel = uint32_t(uv.y * 1536) * 4096 + uint32_t(uv.x * 3072);
    // Rows near the poles shrink to small circles on the sky; without the sine their stars would
    // crowd together there.
    const bool isStar = Scatter(pixel) < (0.0012 + 0.008 * milkyWay) * Sin(180 * uv.y);
    const double brightness = isStar ? 0.15 + 0.8 * std::pow(Scatter(~pixel), 4) : 0;
    return Rgb(0x070B18) + 0.3 * milkyWay * Rgb(0x6A78B0) + brightness;
}

} // namespace

/// A workbench on which the model stands as a table-top exhibit.
Model MakeWorkshop()
{
    Model workshop{{"workshop"}};
    workshop.surroundings = Surroundings{.ambient = 1.05};
    workshop.Add("Bench", Bench());
    workshop.Add("Plinth",
                 ExtrudeY(Plastic("Plinth", 0x39404C), Rectangle({-2.2, -1.5}, {2.2, 2.6}, 0.5), BenchTop, -3.4, 0.06));
    // Lights cast no shadows, so the plinth has a painted one.
    Shape shadow;
    const Material shade = Glowing("Shade", 0x000000, 0.07);
    // Each layer is 0.11 wider and 0.008 lower than the one before. Four overlap beside the plinth
    // and one is left at the rim, which gives a soft edge, and no two tops share a plane.
    for (int layer = 1; layer <= 4; ++layer) {
        const Vec2 spread(0.11 * layer);
        shadow += ExtrudeY(shade, Rectangle(Vec2(-2.2, -1.5) - spread, Vec2(2.2, 2.6) + spread, 0.5 + spread.x),
                           BenchTop, BenchTop + 0.05 - 0.008 * layer);
    }
    workshop.Add("Shadow", shadow);
    const Material plaster = MakeMaterial({.name = "Plaster", .colour = 0xD3DAE3, .unlit = true});
    workshop.Add("Walls", AroundY(4, Box(plaster, {-RoomHalf, BenchTop, RoomHalf}, {RoomHalf, 32, RoomHalf + 1}))
                              + Box(plaster, {-RoomHalf, 32, -RoomHalf}, {RoomHalf, 33, RoomHalf}));
    // The back of the pegboard is at z = -0.3, so this shift sets it flush against the wall at
    // -30.
    workshop.Add("Tools", Move(0, 0, 0.3 - RoomHalf) * ToolWall());
    // The first window is already turned by 90 degrees, so the three stand at 90, 180 and 270 and
    // leave the wall with the tools free.
    workshop.Add("Windows", Repeat(3, TurnY(90), TurnY(90) * Move(0, 0, -RoomHalf) * Window()));
    AddLight(workshop, "KeyLight", -14, 28, {.colour = 0xFFF6E8, .intensity = 1.6});
    AddLight(workshop, "FillLight", 130, 25, {.colour = 0xE4EEFF, .intensity = 0.6});
    AddCameraBounds(workshop, {2 - RoomHalf, BenchTop + 0.2, 2 - RoomHalf}, {RoomHalf - 2, 30, RoomHalf - 2});
    return workshop;
}

/// The location that leaves background and lights to the camera rig.
Model MakeStudio()
{
    Model studio{{"vl10"}};
    // Even default surroundings count: the GLB writer describes the scene's name and ambient light
    // only when they are set.
    studio.surroundings = Surroundings{};
    AddCameraBounds(studio, Vec3(-60), Vec3(60));
    return studio;
}

Model MakeSpace()
{
    Model space{{"space"}};
    space.surroundings = Surroundings{.ambient = 0.03, .sky = PaintTexture(3072, 1536, StarField)};
    AddLight(space, "SunLight", -90, 0, {.intensity = 3});
    return space;
}

} // namespace movra::samples
