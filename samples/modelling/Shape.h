#pragma once

#include "Material.h"

namespace movra::samples {

struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv = {};
};

/// A flat convex polygon, counter-clockwise seen from outside.
struct Face
{
    std::vector<Vertex> vertices;
    Material material;

    /// Points outwards; its length is the face's area.
    Vec3 Area() const;
    void Flip();
};

/// An axis-aligned box, empty at first.
struct Bounds
{
    Vec3 low = Vec3(HUGE_VAL);
    Vec3 high = Vec3(-HUGE_VAL);

    void Add(Vec3 point);
    void Add(const Face& face);
    bool Touches(const Bounds& other) const;
    Vec3 Centre() const;
};

/// The closed surface of one body.
using Solid = std::vector<Face>;

/// Bodies that make up one thing; they may overlap.
struct Shape
{
    std::vector<Solid> solids;

    Shape& operator+=(const Shape& other);
    Bounds GetBounds() const;
};

Shape operator+(Shape first, const Shape& second);
Shape operator*(const Transform& transform, Shape shape);

/// Cuts `tool` out of `shape`. The new faces have the tool's material.
Shape operator-(Shape shape, const Shape& tool);

/// What the shapes have in common.
Shape operator&(const Shape& first, const Shape& second);

/// `count` copies, each one `step` further than the one before.
Shape Repeat(int count, const Transform& step, Shape shape);
Shape AroundY(int count, const Shape& shape);
Shape AroundZ(int count, const Shape& shape);

/// The shape and its mirror image.
Shape MirroredX(const Shape& shape);
Shape MirroredZ(const Shape& shape);

} // namespace movra::samples
