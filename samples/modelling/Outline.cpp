/*
 * Makes flat figures and cuts them into triangles. Closed figures are point lists that run
 * counter-clockwise without repeating their first point. Triangulation first splices the holes
 * into the outline through bridges, which leaves one outline with doubled points, and then cuts
 * off ears until none is left. The tests for sight lines and ears therefore have to cope with
 * points that coincide.
 */
#include "Outline.h"

#include <stdexcept>

namespace movra::samples {
namespace {

constexpr double Epsilon = 1e-12;

// Touching does not count: a shared endpoint makes a product zero, so a bridge may end on a corner
// without crossing the sides that meet there.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    return Cross(b - a, c - a) * Cross(b - a, d - a) < -Epsilon * Epsilon
           && Cross(d - c, a - c) * Cross(d - c, b - c) < -Epsilon * Epsilon;
}

bool CrossesOutline(Vec2 from, Vec2 to, const Outline& outline)
{
    for (size_t i = 0; i < outline.size(); ++i) {
        if (SegmentsCross(from, to, outline[i], outline[(i + 1) % outline.size()]))
            return true;
    }
    return false;
}

// Tells whether `point` lies within the interior angle: left of both sides at a convex corner, of
// either at a reflex one. After a bridge the same position occurs twice in the outline, and this
// picks the copy that faces the hole.
bool CornerFaces(const Outline& outline, size_t index, Vec2 point)
{
    const Vec2 before = outline[(index + outline.size() - 1) % outline.size()];
    const Vec2 corner = outline[index];
    const Vec2 after = outline[(index + 1) % outline.size()];
    const bool leftOfIncoming = Cross(corner - before, point - corner) > 0;
    const bool leftOfOutgoing = Cross(after - corner, point - corner) > 0;
    return Cross(corner - before, after - corner) > 0 ? leftOfIncoming && leftOfOutgoing
                                                      : leftOfIncoming || leftOfOutgoing;
}

/// Joins a clockwise hole, which starts at its rightmost point, to the nearest corner in sight on its right.
void Bridge(Outline& outline, const Outline& hole)
{
    const Vec2 from = hole.front();
    size_t best = outline.size();
    for (size_t i = 0; i < outline.size(); ++i) {
        const bool nearer =
            best == outline.size() || glm::distance(outline[i], from) < glm::distance(outline[best], from);
        if (nearer && outline[i].x >= from.x && CornerFaces(outline, i, from)
            && !CrossesOutline(from, outline[i], outline))
            best = i;
    }
    if (best == outline.size())
        throw std::invalid_argument("a hole lies outside its outline");
    // The detour runs round the hole and back over the same bridge, which adds two points besides
    // the hole's own: a square with a square hole becomes 4 + 4 + 2 = 10 points.
    const Outline detour = hole + Outline{from, outline[best]};
    outline.insert(outline.begin() + std::ptrdiff_t(best) + 1, detour.begin(), detour.end());
}

// Points are compared by value to skip the doubles that bridges leave, which would otherwise touch
// the triangle and block it.
bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - b) > Epsilon && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= -Epsilon && Cross(c - b, p - b) >= -Epsilon
                      && Cross(a - c, p - c) >= -Epsilon;
           });
}

} // namespace

Outline operator+(Outline first, const Outline& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Outline Reversed(Outline outline)
{
    std::ranges::reverse(outline);
    return outline;
}

Outline Turned(Outline outline, double degrees)
{
    for (Vec2& point : outline)
        point = Apply(TurnZ(degrees), {point, 0});
    return outline;
}

Outline Arc(double radius, double from, double to, Vec2 centre, int steps)
{
    Outline arc;
    for (int i = 0; i <= steps; ++i)
        arc.push_back(centre + Polar(radius, from + (to - from) * i / steps));
    return arc;
}

Outline Circle(double radius, Vec2 centre, int sides)
{
    // Stops one side short of 360 degrees so that the first point is not repeated: 6 sides end at
    // 300.
    return Arc(radius, 0, 360 - 360.0 / sides, centre, sides - 1);
}

Outline Rectangle(Vec2 low, Vec2 high, double cornerRadius)
{
    const Outline corners{low, {high.x, low.y}, high, {low.x, high.y}};
    return cornerRadius > 0 ? Rounded(corners, cornerRadius) : corners;
}

Outline Rounded(const Outline& outline, double reach)
{
    constexpr int Steps = 5;
    const auto towards = [reach](Vec2 corner, Vec2 other) {
        // The cap of 0.49 keeps the curves at both ends of a side apart, however long `reach` is.
        return glm::mix(corner, other, std::min(0.49, reach / glm::distance(corner, other)));
    };
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 start = towards(corner, outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 end = towards(corner, outline[(i + 1) % outline.size()]);
        for (int step = 0; step <= Steps; ++step) {
            const double t = double(step) / Steps;
            // A quadratic curve with the corner as its control point. Six points replace each
            // corner, so a rectangle gets 24.
            rounded.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    return rounded;
}

Outline Hull(Outline points)
{
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    Outline hull;
    // The first pass makes the lower edge from left to right, the second the upper edge back.
    // `start` keeps the second from undoing the first, and a pass drops its last point because the
    // other begins there.
    for (const Outline& pass : {points, Reversed(points)}) {
        const size_t start = hull.size();
        for (const Vec2 point : pass) {
            while (hull.size() >= start + 2
                   && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= Epsilon)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
    }
    return hull;
}

Outline GearOutline(int teeth, double toothModule)
{
    constexpr double PressureAngle = 20;
    const double pitch = toothModule * teeth / 2;
    const double base = pitch * Cos(PressureAngle);
    const auto involute = [base](double radius) {
        // Inside the base circle there is no involute, so the angle stays 0 and the flank runs
        // radially.
        const double angle = std::acos(std::min(1.0, base / radius));
        return glm::degrees(std::tan(angle) - angle);
    };
    // A tooth as wide as its gap would reach 90 / teeth degrees to each side at the pitch circle.
    // 87 leaves some play: 4.35 instead of 4.5 with 20 teeth.
    const auto halfWidth = [&](double radius) { return 87.0 / teeth + involute(pitch) - involute(radius); };
    const std::array radii{pitch - 1.25 * toothModule, pitch - 0.2 * toothModule, pitch + toothModule};

    Outline gear;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double centre = 360.0 * tooth / teeth;
        for (const double radius : radii)
            gear.push_back(Polar(radius, centre - halfWidth(radius)));
        for (auto radius = radii.rbegin(); radius != radii.rend(); ++radius)
            gear.push_back(Polar(*radius, centre + halfWidth(*radius)));
    }
    return gear;
}

Outline Toothed(int teeth, double rootRadius, double tipRadius)
{
    const double step = 360.0 / teeth;
    Outline wheel;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        wheel.push_back(Polar(rootRadius, step * (tooth - 0.3)));
        wheel.push_back(Polar(tipRadius, step * (tooth - 0.19)));
        wheel.push_back(Polar(tipRadius, step * (tooth + 0.19)));
        wheel.push_back(Polar(rootRadius, step * (tooth + 0.3)));
    }
    return wheel;
}

std::vector<std::array<Vec2, 3>> Triangulate(Outline outline, std::vector<Outline> holes)
{
    for (Outline& hole : holes) {
        // Holes come counter-clockwise; reversed, they keep the filled area on the left once
        // joined. Bridge needs the rightmost point in front.
        std::ranges::reverse(hole);
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](Vec2 p) { return p.x; }));
    }
    // From right to left, so that no bridge can cross a hole that is still to come.
    std::ranges::sort(holes, std::greater(), [](const Outline& hole) { return hole.front().x; });
    for (const Outline& hole : holes)
        Bridge(outline, hole);

    std::vector<std::array<Vec2, 3>> triangles;
    // A full round without an ear ends the loop, so a collapsed outline returns the triangles
    // found so far.
    for (size_t index = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++index) {
        index %= outline.size();
        const Vec2 before = outline[(index + outline.size() - 1) % outline.size()];
        const Vec2 after = outline[(index + 1) % outline.size()];
        if (IsEar(outline, before, outline[index], after)) {
            triangles.push_back({before, outline[index], after});
            outline.erase(outline.begin() + std::ptrdiff_t(index));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

} // namespace movra::samples
