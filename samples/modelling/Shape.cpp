/*
 * Measures, moves and combines polygon bodies. Transforms rework the vertices and keep the outward
 * winding that the area vector depends on, while sums only list bodies side by side without
 * merging them. Repeating and mirroring are built from these two.
 */
#include "Shape.h"

namespace movra::samples {

// Sums a fan of triangles from the first vertex, which must exist; two vertices give zero.
Vec3 Face::Area() const
{
    const Vec3 origin = vertices.front().position;
    Vec3 area(0);
    for (size_t i = 2; i < vertices.size(); ++i)
        area += glm::cross(vertices[i - 1].position - origin, vertices[i].position - origin) / 2.0;
    return area;
}

void Face::Flip()
{
    std::ranges::reverse(vertices);
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
}

void Bounds::Add(Vec3 point)
{
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::Add(const Face& face)
{
    for (const Vertex& vertex : face.vertices)
        Add(vertex.position);
}

// The margin lets boxes that share a side count as touching despite rounding errors; an empty box
// touches nothing.
bool Bounds::Touches(const Bounds& other) const
{
    constexpr double Margin = 1e-6;
    return glm::all(glm::lessThanEqual(low, other.high + Margin))
           && glm::all(glm::lessThanEqual(other.low, high + Margin));
}

Vec3 Bounds::Centre() const
{
    // An empty box would add opposite infinities and give NaN.
    return low.x <= high.x ? (low + high) / 2.0 : Vec3(0);
}

Shape& Shape::operator+=(const Shape& other)
{
    solids.insert(solids.end(), other.solids.begin(), other.solids.end());
    return *this;
}

Bounds Shape::GetBounds() const
{
    Bounds bounds;
    for (const Solid& solid : solids) {
        for (const Face& face : solid)
            bounds.Add(face);
    }
    return bounds;
}

Shape operator+(Shape first, const Shape& second)
{
    first += second;
    return first;
}

Shape operator*(const Transform& transform, Shape shape)
{
    // The inverse transpose keeps normals square to their faces under uneven scaling, so
    // `transform` must be invertible.
    const glm::dmat3 forNormals = glm::transpose(glm::inverse(glm::dmat3(transform)));
    const bool mirrors = glm::determinant(forNormals) < 0;
    for (Solid& solid : shape.solids) {
        for (Face& face : solid) {
            for (Vertex& vertex : face.vertices) {
                vertex.position = Apply(transform, vertex.position);
                vertex.normal = glm::normalize(forNormals * vertex.normal);
            }
            // A mirror turns the winding round; reversing makes it counter-clockwise again.
            if (mirrors)
                std::ranges::reverse(face.vertices);
        }
    }
    return shape;
}

Shape Repeat(int count, const Transform& step, Shape shape)
{
    Shape copies;
    // The steps build up: AroundY with a count of 3 leaves copies at 0, 120 and 240 degrees.
    for (int i = 0; i < count; ++i) {
        copies += shape;
        shape = step * std::move(shape);
    }
    return copies;
}

Shape AroundY(int count, const Shape& shape)
{
    return Repeat(count, TurnY(360.0 / count), shape);
}
Shape AroundZ(int count, const Shape& shape)
{
    return Repeat(count, TurnZ(360.0 / count), shape);
}
Shape MirroredX(const Shape& shape)
{
    return shape + Scale(-1, 1, 1) * shape;
}
Shape MirroredZ(const Shape& shape)
{
    return shape + Scale(1, 1, -1) * shape;
}

} // namespace movra::samples
