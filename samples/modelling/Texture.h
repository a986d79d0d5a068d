#pragma once

#include "Maths.h"

#include <cstdint>
#include <functional>
#include <string>

namespace movra::samples {

/// The sRGB colour 0xRRGGBB with components in [0, 1].
Vec3 Rgb(uint32_t hex);

/// The bytes of a PNG picture whose sRGB colour at (u, v), both in [0, 1] from the top left, is `colourAt`.
std::string PaintTexture(int width, int height, const std::function<Vec3(Vec2)>& colourAt);

/// A number in [0, 1) that looks random but depends only on `seed`, so that every build gives the same files.
double Scatter(uint32_t seed);

/// Smooth noise in [0, 1], about 0.5 on average, with features of size 1 and `octaves` - 1 finer ones.
double Noise(Vec3 point, int octaves = 4);

} // namespace movra::samples
