#pragma once

#include "Outline.h"
#include "Shape.h"

#include <functional>

// Normals are smooth along an outline, except at its corners sharper than 35°.
namespace movra::samples {

using Path = std::vector<Vec3>;

/// Turns a closed profile of (radius, y) points about the y axis.
Shape Lathe(const Material& material, const Outline& profile, int sides = 32);

/// The same about the z axis, with (radius, z) points.
Shape LatheZ(const Material& material, const Outline& profile, int sides = 32);

/// Draws an outline in the x-y plane out from `back` to `front`. A `bevel` softens its edges.
Shape Extrude(const Material& material, const Outline& outline, double back, double front, double bevel = 0,
              const std::vector<Outline>& holes = {});

/// The same upwards; the outline is the plan seen from above, with its y pointing away from the viewer.
Shape ExtrudeY(const Material& material, const Outline& plan, double bottom, double top, double bevel = 0,
               const std::vector<Outline>& holes = {});

/// Moves a cross-section along a path; its y starts as near to `up` as it can. Textures run along the path, once a
/// unit. A path that ends where it starts gives a ring.
Shape Sweep(const Material& material, const Outline& section, const Path& path, Vec3 up = {0, 0, 1});

Shape Tube(const Material& material, double radius, const Path& path, int sides = 12);
Shape Box(const Material& material, Vec3 low, Vec3 high, double rounding = 0);

/// A cylinder with softened edges.
Shape Rod(const Material& material, double radius, Vec3 from, Vec3 to, int sides = 24);

/// A ring of rectangular section about the z axis.
Shape Ring(const Material& material, double inner, double outer, double back, double front, int sides = 32);

/// Textures wrap it as a world map does; `PointOnGlobe` tells where.
Shape Sphere(const Material& material, double radius, Vec3 centre = {}, int sides = 32);
Vec3 PointOnGlobe(Vec2 uv);

/// A hexagonal bolt head on its washer, standing on the origin.
Shape BoltHead(const Material& material, double radius);

/// An arrow whose head ends at the path's last point.
Shape Arrow(const Material& material, double radius, Path path);

/// `steps` + 1 points of a curve over [0, 1].
Path Trace(int steps, const std::function<Vec3(double)>& curve);

/// A smooth curve through the points.
Path Spline(const Path& points, int stepsPerSpan = 6);

/// The outline as a closed path at depth `z`.
Path Loop(const Outline& outline, double z = 0);

} // namespace movra::samples
