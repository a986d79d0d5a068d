/*
 * Builds closed solids from flat outlines by three routes: turning a profile round +y, extruding
 * an outline along z, and sweeping a section along a path. All three take the sides of an outline
 * with their shading normals, span faces between copies of them, and pass these through one filter
 * that drops collapsed faces. Extrusions and open sweeps are then closed with triangulated caps,
 * whereas a turned profile closes itself. The other shapes combine these routes with transforms,
 * and the path helpers produce the points that sweeping reads.
 */
#include "Solids.h"

namespace movra::samples {
namespace {

// Corners that turn by less than this are shaded smooth: the 11.25 degrees of a 32-sided circle
// are, a hexagon's 60 stay sharp.
constexpr double CreaseAngle = 35;

/// One side of a closed outline, with the shading normals of its two ends.
struct Edge
{
    Vec2 from;
    Vec2 to;
    Vec2 fromNormal;
    Vec2 toNormal;
};

// The side turned clockwise by 90 degrees, which points out of a counter-clockwise outline. Its
// length is kept as the weight for blending.
Vec2 Outward(Vec2 from, Vec2 to)
{
    return {to.y - from.y, from.x - to.x};
}

/// Longer sides weigh more, so a flat stays flat next to a fillet.
Vec2 BlendedNormal(Vec2 own, Vec2 neighbour)
{
    const bool smooth = glm::dot(glm::normalize(own), glm::normalize(neighbour)) > Cos(CreaseAngle);
    return glm::normalize(smooth ? own + neighbour : own);
}

std::vector<Edge> EdgesOf(const Outline& outline)
{
    const auto at = [&](size_t index) { return outline[index % outline.size()]; };
    std::vector<Edge> edges;
    // Starting one round late keeps `i - 1` from dropping below zero.
    for (size_t i = outline.size(); i < 2 * outline.size(); ++i) {
        const Vec2 own = Outward(at(i), at(i + 1));
        edges.push_back({at(i), at(i + 1), BlendedNormal(own, Outward(at(i - 1), at(i))),
                         BlendedNormal(own, Outward(at(i + 1), at(i + 2)))});
    }
    return edges;
}

/// The outline with every side moved `distance` to its left.
Outline Inset(const Outline& outline, double distance)
{
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = glm::normalize(Outward(outline[(i + outline.size() - 1) % outline.size()], outline[i]));
        const Vec2 after = glm::normalize(Outward(outline[i], outline[(i + 1) % outline.size()]));
        // The mitre puts the new corner at `distance` from both sides: (1, 1) of a unit square
        // goes to (0.9, 0.9) for 0.1. The floor of 0.5 limits the shift at spikes that turn by
        // more than 120 degrees. A negative distance widens the outline.
        inset.push_back(outline[i] - distance * (before + after) / std::max(0.5, 1 + glm::dot(before, after)));
    }
    return inset;
}

void AddFace(Solid& solid, const Material& material, std::vector<Vertex> vertices)
{
    const auto coincide = [](const Vertex& a, const Vertex& b) { return glm::distance(a.position, b.position) < 1e-9; };
    // Quads arrive here even where two corners meet, as on the axis of a lathe or with a bevel of
    // 0. What remains may be a triangle, or nothing.
    vertices.erase(std::unique(vertices.begin(), vertices.end(), coincide), vertices.end());
    if (coincide(vertices.front(), vertices.back()))
        vertices.pop_back();
    if (vertices.size() >= 3)
        solid.push_back({std::move(vertices), material});
}

/// Flat faces at z = 0 of `frame`, looking along its +z or its -z.
void AddCap(Solid& solid, const Material& material, const std::vector<std::array<Vec2, 3>>& triangles,
            const Transform& frame, bool forwards)
{
    for (const auto& triangle : triangles) {
        Face face{{}, material};
        for (const Vec2 corner : triangle)
            face.vertices.push_back({Apply(frame, {corner, 0}), frame[2], corner});
        if (!forwards)
            face.Flip();
        solid.push_back(std::move(face));
    }
}

// Each side becomes three strips: bevel, wall, bevel. The rim normals face along z like those of
// the caps, so the shading runs smoothly over the bevel. `inset` must keep one point per outline
// point, as one index serves both.
void AddWalls(Solid& solid, const Material& material, const Outline& outline, double back, double front, double bevel)
{
    const std::vector<Edge> edges = EdgesOf(outline);
    const Outline inset = Inset(outline, bevel);
    for (size_t i = 0; i < edges.size(); ++i) {
        const auto column = [&](Vec2 point, Vec2 inner, Vec2 normal) {
            return std::array<Vertex, 4>{{{{inner, back}, {0, 0, -1}, inner},
                                          {{point, back + bevel}, {normal, 0}, point},
                                          {{point, front - bevel}, {normal, 0}, point},
                                          {{inner, front}, {0, 0, 1}, inner}}};
        };
        const auto from = column(edges[i].from, inset[i], edges[i].fromNormal);
        const auto to = column(edges[i].to, inset[(i + 1) % inset.size()], edges[i].toNormal);
        for (size_t row = 0; row < 3; ++row)
            AddFace(solid, material, {from[row], to[row], to[row + 1], from[row + 1]});
    }
}

/// A frame at every point of the path, its z along the path, turning as little as it can.
std::vector<Transform> FramesAlong(const Path& path, Vec3 up, bool closed)
{
    const size_t last = path.size() - 1;
    const auto heading = [&](size_t span) { return glm::normalize(path[span + 1] - path[span]); };
    std::vector<Transform> frames;
    for (size_t i = 0; i <= last; ++i) {
        // At the ends of an open path both headings come from the same span, so the cap stands
        // square to it. A closed path repeats its first point, and both copies average the last
        // and first spans to share one plane.
        const Vec3 in = heading(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec3 out = heading(i < last ? i : closed ? 0 : last - 1);
        const Vec3 z = glm::normalize(in + out);
        // An `up` along the path gives no sideways direction, so its coordinates are shifted
        // round: (0, 1, 0) becomes (0, 0, 1).
        if (glm::length(glm::cross(up, z)) < 1e-6)
            up = {up.z, up.x, up.y};
        const Vec3 x = glm::normalize(glm::cross(up, z));
        // Carrying the corrected `up` on to the next point keeps the section from twisting.
        up = glm::cross(z, x);
        frames.push_back(Move(path[i]) * Transform(glm::dmat3(x, up, z)));
    }
    return frames;
}

} // namespace

// Profile points are (distance from the axis, height), counter-clockwise. A profile that reaches
// the axis needs no caps, since its side along the axis collapses in AddFace.
Shape Lathe(const Material& material, const Outline& profile, int sides)
{
    Solid solid;
    for (const Edge& edge : EdgesOf(profile)) {
        for (int side = 0; side < sides; ++side) {
            const auto vertex = [&](Vec2 point, Vec2 normal, int step) {
                // The last side runs up to u = 1, not back to 0, or the texture would be squeezed
                // backwards into it. v follows the angle seen from the origin: 0 straight above, 1
                // straight below.
                const double u = double(side + step) / sides;
                const Vec3 radial(Sin(360 * u), 0, Cos(360 * u));
                return Vertex{radial * point.x + Vec3(0, point.y, 0),
                              radial * normal.x + Vec3(0, normal.y, 0),
                              {u, 0.5 - AngleOf(point) / 180}};
            };
            AddFace(solid, material,
                    {vertex(edge.from, edge.fromNormal, 0), vertex(edge.from, edge.fromNormal, 1),
                     vertex(edge.to, edge.toNormal, 1), vertex(edge.to, edge.toNormal, 0)});
        }
    }
    return {{std::move(solid)}};
}

Shape LatheZ(const Material& material, const Outline& profile, int sides)
{
    return TurnX(90) * Lathe(material, profile, sides);
}

Shape Extrude(const Material& material, const Outline& outline, double back, double front, double bevel,
              const std::vector<Outline>& holes)
{
    Solid solid;
    AddWalls(solid, material, outline, back, front, bevel);
    std::vector<Outline> widenedHoles;
    for (const Outline& hole : holes) {
        AddWalls(solid, material, Reversed(hole), back, front, bevel);
        // The cap's hole grows by the bevel, because the walls of the reversed hole lean into the
        // material by as much.
        widenedHoles.push_back(Inset(hole, -bevel));
    }
    const auto triangles = Triangulate(Inset(outline, bevel), widenedHoles);
    AddCap(solid, material, triangles, Move(0, 0, front), true);
    AddCap(solid, material, triangles, Move(0, 0, back), false);
    return {{std::move(solid)}};
}

Shape ExtrudeY(const Material& material, const Outline& plan, double bottom, double top, double bevel,
               const std::vector<Outline>& holes)
{
    // The plan's y ends up pointing to -z, away from the viewer.
    return TurnX(-90) * Extrude(material, plan, bottom, top, bevel, holes);
}

Shape Sweep(const Material& material, const Outline& section, const Path& path, Vec3 up)
{
    const bool closed = glm::distance(path.front(), path.back()) < 1e-9;
    const std::vector<Transform> frames = FramesAlong(path, up, closed);
    const std::vector<Edge> edges = EdgesOf(section);
    Solid solid;
    double travelled = 0;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const double length = glm::distance(path[i], path[i + 1]);
        const auto vertex = [&](Vec2 point, Vec2 normal, size_t step) {
            const Transform& frame = frames[i + step];
            return Vertex{Apply(frame, {point, 0}),
                          frame * glm::dvec4(normal, 0, 0),
                          {travelled + double(step) * length, point.y}};
        };
        // Neighbouring frames may be turned against each other, which bends the quad between them.
        // A Face must be flat, hence two triangles.
        for (const Edge& edge : edges) {
            const Vertex start = vertex(edge.from, edge.fromNormal, 0);
            const Vertex opposite = vertex(edge.to, edge.toNormal, 1);
            AddFace(solid, material, {start, vertex(edge.to, edge.toNormal, 0), opposite});
            AddFace(solid, material, {start, opposite, vertex(edge.from, edge.fromNormal, 1)});
        }
        travelled += length;
    }
    if (!closed) {
        const auto triangles = Triangulate(section, {});
        AddCap(solid, material, triangles, frames.front(), false);
        AddCap(solid, material, triangles, frames.back(), true);
    }
    return {{std::move(solid)}};
}

Shape Tube(const Material& material, double radius, const Path& path, int sides)
{
    return Sweep(material, Circle(radius, {}, sides), path);
}

Shape Box(const Material& material, Vec3 low, Vec3 high, double rounding)
{
    // `rounding` curves the four edges along z; the front and back rims get a quarter of it as
    // bevel.
    return Extrude(material, Rectangle(low, high, rounding), low.z, high.z, rounding / 4);
}

Shape Rod(const Material& material, double radius, Vec3 from, Vec3 to, int sides)
{
    const double length = glm::distance(from, to);
    // `from` and `to` must differ. Slight rods get a smaller bevel: radius 0.06 and length 1 give
    // 0.01.
    const double bevel = std::min({0.015, radius / 6, length / 6});
    const Outline profile{
        {0, 0}, {radius - bevel, 0}, {radius, bevel}, {radius, length - bevel}, {radius - bevel, length}, {0, length}};
    return Move(from) * Aim(to - from) * Lathe(material, profile, sides);
}

Shape Ring(const Material& material, double inner, double outer, double back, double front, int sides)
{
    return LatheZ(material, Rectangle({inner, back}, {outer, front}), sides);
}

Shape Sphere(const Material& material, double radius, Vec3 centre, int sides)
{
    Shape sphere = Lathe(material, Arc(radius, -90, 90, {}, sides / 2), sides);
    // At the poles the profile turns sharply into the axis, where Lathe would leave a crease.
    // Position over radius is the true normal only until the sphere moves to `centre`.
    for (Face& face : sphere.solids.front()) {
        for (Vertex& vertex : face.vertices)
            vertex.normal = vertex.position / radius;
    }
    return Move(centre) * std::move(sphere);
}

// Inverts the texture coordinates of a Sphere of radius 1: (0.25, 0.5) gives (1, 0, 0).
Vec3 PointOnGlobe(Vec2 uv)
{
    return {Sin(180 * uv.y) * Sin(360 * uv.x), Cos(180 * uv.y), Sin(180 * uv.y) * Cos(360 * uv.x)};
}

Shape BoltHead(const Material& material, double radius)
{
    return Lathe(material, Rectangle({0, 0}, {1.25 * radius, 0.2 * radius}), 12)
           + ExtrudeY(material, Circle(radius, {}, 6), 0, 0.95 * radius, 0.1 * radius);
}

Shape Arrow(const Material& material, double radius, Path path)
{
    const Vec3 tip = path.back();
    const double headLength = 7 * radius;
    // Points under or just behind the head go, so that the shaft enters it straight: with radius
    // 0.1 the head is 0.7 long and the limit 0.84. A path of two points must be longer than the
    // head.
    while (path.size() > 2 && glm::distance(path[path.size() - 2], tip) < 1.2 * headLength)
        path.pop_back();
    const Vec3 heading = glm::normalize(tip - path[path.size() - 2]);
    path.back() = tip - heading * headLength;
    return Tube(material, radius, path)
           + Move(path.back()) * Aim(heading) * Lathe(material, {{0, 0}, {2.8 * radius, 0}, {0, headLength}}, 16);
}

Path Trace(int steps, const std::function<Vec3(double)>& curve)
{
    Path path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(curve(double(i) / steps));
    return path;
}

// A Catmull-Rom curve through the points, of which it needs two or more; the end points stand in
// for missing neighbours. Four points at 8 steps a span give 3 * 8 + 1 = 25.
Path Spline(const Path& points, int stepsPerSpan)
{
    const int spans = int(points.size()) - 1;
    return Trace(spans * stepsPerSpan, [&](double along) {
        const int span = std::min(int(along * spans), spans - 1);
        const double t = along * spans - span;
        const auto at = [&](int offset) { return points[std::clamp(span + offset, 0, spans)]; };
        return at(0)
               + 0.5 * t
                     * (at(1) - at(-1)
                        + t
                              * (2.0 * at(-1) - 5.0 * at(0) + 4.0 * at(1) - at(2)
                                 + t * (3.0 * (at(0) - at(1)) + at(2) - at(-1))));
    });
}

Path Loop(const Outline& outline, double z)
{
    Path path;
    for (const Vec2 point : outline)
        path.emplace_back(point, z);
    // Sweep recognises a closed path by this repeated point and then leaves out the caps.
    path.push_back(path.front());
    return path;
}

} // namespace movra::samples
