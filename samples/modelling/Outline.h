#pragma once

#include "Maths.h"

#include <array>

namespace movra::samples {

/// Points of a flat figure, counter-clockwise.
using Outline = std::vector<Vec2>;

Outline operator+(Outline first, const Outline& second);
Outline Reversed(Outline outline);
Outline Turned(Outline outline, double degrees);

/// From angle to angle, both ends included.
Outline Arc(double radius, double from, double to, Vec2 centre = {}, int steps = 12);
Outline Circle(double radius, Vec2 centre = {}, int sides = 32);
Outline Rectangle(Vec2 low, Vec2 high, double cornerRadius = 0);

/// Replaces every corner by a curve that starts `reach` before it.
Outline Rounded(const Outline& outline, double reach);

/// The convex hull: the shape of a belt pulled tight around the points.
Outline Hull(Outline points);

/// A spur gear with 20° involute teeth, one of them centred on +x. Gears of one `toothModule` mesh when their
/// centres are toothModule × (teeth + teeth) / 2 apart.
Outline GearOutline(int teeth, double toothModule);

/// A wheel with flat-topped teeth, for belt pulleys, splines and knurling.
Outline Toothed(int teeth, double rootRadius, double tipRadius);

/// Counter-clockwise triangles that fill `outline` less the `holes`.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline, std::vector<Outline> holes);

} // namespace movra::samples
