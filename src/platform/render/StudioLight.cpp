#include "platform/render/StudioLight.h"

#include <QFloat16>

#include <array>
#include <cmath>

namespace movra {

namespace {

constexpr int SIDE = 64;
constexpr int GLOSSY_LEVELS = 6;

/// A round lamp. The studio turns with the viewer, who stands at +Z.
struct SoftBox
{
    Vec3 direction;
    double radius; ///< In radians.
    Vec3 radiance;
};

const std::array SOFT_BOXES{
    SoftBox{glm::normalize(Vec3(-0.60, 0.62, 0.55)), 0.26, {11.8, 11.6, 11.3}},  // key
    SoftBox{glm::normalize(Vec3(0.85, 0.12, 0.50)), 0.50, {0.66, 0.72, 0.82}},   // fill
    SoftBox{glm::normalize(Vec3(0.55, 0.50, -0.68)), 0.26, {3.2, 3.3, 3.5}},     // rim
    SoftBox{glm::normalize(Vec3(-0.85, 0.05, -0.50)), 0.26, {1.1, 1.1, 1.2}},    // second rim
    SoftBox{glm::normalize(Vec3(-0.15, -0.45, 0.88)), 0.50, {0.42, 0.41, 0.39}}, // bounce
};

Vec3 DirectionAt(int column, int row)
{
    const double u = 2.0 * column / (SIDE - 1) - 1;
    const double v = 2.0 * row / (SIDE - 1) - 1;
    const double z = 1 - std::abs(u) - std::abs(v);
    if (z >= 0)
        return glm::normalize(Vec3(u, v, z));
    return glm::normalize(Vec3(std::copysign(1 - std::abs(v), u), std::copysign(1 - std::abs(u), v), z));
}

/// Bright walls over a dark floor; the horizon between them is what makes a curved metal surface readable.
Vec3 Room(const Vec3& direction, double blur)
{
    const Vec3 floor(0.12, 0.115, 0.11);
    const Vec3 walls(0.46, 0.48, 0.52);
    const double height = direction.y + 0.12;
    const double share = 0.5 + 0.5 * height / std::sqrt(height * height + 0.004 + blur * blur);
    return floor + (walls - floor) * share;
}

Vec3 Reflected(const Vec3& direction, double roughness)
{
    const double blur = 0.85 * std::pow(roughness, 1.6);
    Vec3 light = Room(direction, blur);
    for (const SoftBox& box : SOFT_BOXES) {
        // Blurring spreads the same light wider and takes the edge off it.
        const double spread = box.radius * box.radius + blur * blur;
        const double focus = box.radius * box.radius / spread;
        const double offCentre = SquaredLength(direction - box.direction) / spread;
        if (offCentre < 6)
            light += box.radiance * (focus * std::exp(-std::pow(offCentre, 1 + 3 * focus * focus)));
    }
    return light;
}

Vec3 Scattered(const Vec3& normal)
{
    // Metal needs bright walls to mirror; taken in full they would wash the shading off a matt surface.
    Vec3 light = Room(normal, 0.8) * 0.42;
    for (const SoftBox& box : SOFT_BOXES) {
        const double facing = glm::dot(normal, box.direction);
        light += box.radiance * (box.radius * box.radius * (facing + std::hypot(facing, box.radius / 2)) / 2);
    }
    return light;
}

} // namespace

QImage PaintStudioLight(const Rgba& ambient)
{
    QImage table(SIDE, SIDE * (GLOSSY_LEVELS + 1), QImage::Format_RGBA16FPx4);
    for (int row = 0; row < table.height(); ++row) {
        const int level = row / SIDE;
        auto* pixel = reinterpret_cast<qfloat16*>(table.scanLine(row));
        for (int column = 0; column < SIDE; ++column, pixel += 4) {
            const Vec3 direction = DirectionAt(column, row % SIDE);
            const Vec3 light =
                level < GLOSSY_LEVELS ? Reflected(direction, level / (GLOSSY_LEVELS - 1.0)) : Scattered(direction);
            const Rgba color = Rgba(light, 1) * ambient;
            qFloatToFloat16(pixel, &color.r, 4);
        }
    }
    return table;
}

} // namespace movra
