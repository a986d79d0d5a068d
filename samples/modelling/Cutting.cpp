/*
 * Cuts shapes out of each other and intersects them by working on their faces. For each pair of
 * solids whose bounds touch, the faces of one are built into a tree of planes, and the faces of
 * the other are sent down it and split where they cross a plane. The pieces that end on the wanted
 * side are kept, and the two operators join the pieces from both solids into a new surface. Faces
 * must be convex, and their winding must make them point out of the solid.
 */
#include "Shape.h"

#include <optional>

namespace movra::samples {
namespace {

// Planes are treated as slabs this thick on either side, so that rounding errors do not split off
// slivers.
constexpr double Tolerance = 1e-7;

enum class Side { Outside, Inside };

struct Plane
{
    // The normal must stay declared before the offset, which is computed from it.
    Vec3 normal;
    double offset;

    explicit Plane(const Face& face)
        : normal(glm::normalize(face.Area())), offset(glm::dot(normal, face.vertices.front().position))
    {}

    double Height(const Vertex& vertex) const { return glm::dot(normal, vertex.position) - offset; }
};

/// A piece of a face. It keeps the plane of the whole face, which a sliver could not give accurately.
struct Piece
{
    Face face;
    Plane plane;
};

/// The parts of a piece in front of a plane and behind it; neither when it lies in the plane.
struct Halves
{
    std::optional<Piece> front;
    std::optional<Piece> back;
};

Halves Split(const Piece& piece, const Plane& plane)
{
    const std::vector<Vertex>& vertices = piece.face.vertices;
    const bool inFront = std::ranges::any_of(vertices, [&](const Vertex& v) { return plane.Height(v) > Tolerance; });
    const bool behind = std::ranges::any_of(vertices, [&](const Vertex& v) { return plane.Height(v) < -Tolerance; });
    // A piece that does not cross the plane is passed on whole, without new vertices. One that
    // lies within the tolerance yields two empty halves, and the caller decides what that means.
    if (!inFront || !behind)
        return {inFront ? std::optional(piece) : std::nullopt, behind ? std::optional(piece) : std::nullopt};

    Piece front{{{}, piece.face.material}, piece.plane};
    Piece back = front;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& from = vertices[i];
        const Vertex& to = vertices[(i + 1) % vertices.size()];
        const double a = plane.Height(from);
        const double b = plane.Height(to);
        // A corner within the tolerance goes to both halves. The edges beside it then add no
        // crossing, since that needs ends clearly on opposite sides, which also keeps a - b away
        // from zero.
        if (a >= -Tolerance)
            front.face.vertices.push_back(from);
        if (a <= Tolerance)
            back.face.vertices.push_back(from);
        if (std::min(a, b) < -Tolerance && std::max(a, b) > Tolerance) {
            // Heights of 3 and -1 give t = 0.75, the point where the height is 3 - 0.75 * 4 = 0.
            // Both halves get the same vertex, so they meet exactly. Its normal is blended without
            // being brought back to unit length.
            const double t = a / (a - b);
            const Vertex crossing{glm::mix(from.position, to.position, t), glm::mix(from.normal, to.normal, t),
                                  glm::mix(from.uv, to.uv, t)};
            front.face.vertices.push_back(crossing);
            back.face.vertices.push_back(crossing);
        }
    }
    return {std::move(front), std::move(back)};
}

/// A binary space partition by a solid's faces: a missing front branch is outside the solid, a missing back one inside.
class Partition
{
public:
    // Needs at least one piece. The piece that supplies the plane is taken out and those lying in
    // the same plane drop out in Split, so each branch gets a shorter list and the recursion ends.
    explicit Partition(std::vector<Piece> pieces) : _plane(pieces[pieces.size() / 2].plane)
    {
        pieces.erase(pieces.begin() + std::ptrdiff_t(pieces.size() / 2));
        std::vector<Piece> front;
        std::vector<Piece> back;
        // The exchange hands the list to the loop, which frees it before the branches are built.
        // Otherwise each level of a deep tree would hold on to its list.
        for (const Piece& piece : std::exchange(pieces, {})) {
            Halves halves = Split(piece, _plane);
            if (halves.front)
                front.push_back(std::move(*halves.front));
            if (halves.back)
                back.push_back(std::move(*halves.back));
        }
        if (!front.empty())
            _front = std::make_unique<Partition>(std::move(front));
        if (!back.empty())
            _back = std::make_unique<Partition>(std::move(back));
    }

    /// Appends what lies on the `wanted` side to `kept`, and tells whether that is the whole piece. A piece that lies
    /// in one of the planes counts as moved a little to its own `nudge` side.
    bool Clip(const Piece& piece, Side wanted, Side nudge, Solid& kept) const
    {
        Halves halves = Split(piece, _plane);
        if (!halves.front && !halves.back) {
            // Nudged outwards, a piece facing the same way as the plane moves to the front and one
            // facing the other way moves to the back. An inward nudge reverses both.
            const bool facesAlike = glm::dot(piece.plane.normal, _plane.normal) > 0;
            (facesAlike == (nudge == Side::Outside) ? halves.front : halves.back) = piece;
        }
        const auto descend = [&](const std::optional<Piece>& half, const Partition* branch, Side leaf) {
            if (half && branch)
                return branch->Clip(*half, wanted, nudge, kept);
            if (half && leaf == wanted)
                kept.push_back(half->face);
            // An absent half counts as wholly kept, so that it does not spoil the answer for the
            // other one.
            return !half || leaf == wanted;
        };
        const size_t start = kept.size();
        const bool wholeFront = descend(halves.front, _front.get(), Side::Outside);
        const bool wholeBack = descend(halves.back, _back.get(), Side::Inside);
        // If nothing was lost, the splits served no purpose, and the original face replaces its
        // fragments. Entries from `start` on belong to this piece alone, so cutting the list back
        // leaves earlier faces untouched.
        if (wholeFront && wholeBack && kept.size() > start + 1) {
            kept.resize(start);
            kept.push_back(piece.face);
        }
        return wholeFront && wholeBack;
    }

private:
    Plane _plane;
    std::unique_ptr<Partition> _front;
    std::unique_ptr<Partition> _back;
};

Bounds BoundsOf(const Solid& solid)
{
    Bounds bounds;
    for (const Face& face : solid)
        bounds.Add(face);
    return bounds;
}

std::vector<Piece> PiecesOf(const Solid& solid)
{
    std::vector<Piece> pieces;
    for (const Face& face : solid) {
        // A face with almost no area has no reliable normal, and normalising a zero vector would
        // spoil the plane.
        if (glm::length(face.Area()) > 1e-11)
            pieces.push_back({face, Plane(face)});
    }
    return pieces;
}

/// The part of `surface` on the `wanted` side of `body`.
Solid Clip(const Solid& surface, const Solid& body, Side wanted, Side nudge)
{
    const Partition partition(PiecesOf(body));
    const Bounds bodyBounds = BoundsOf(body);
    Solid kept;
    for (const Piece& piece : PiecesOf(surface)) {
        Bounds bounds;
        bounds.Add(piece.face);
        // Pieces beyond the bounds of the body are outside it for certain and need no trip through
        // the tree.
        if (bounds.Touches(bodyBounds))
            partition.Clip(piece, wanted, nudge, kept);
        else if (wanted == Side::Outside)
            kept.push_back(piece.face);
    }
    return kept;
}

} // namespace

Shape operator-(Shape shape, const Shape& tool)
{
    for (Solid& solid : shape.solids) {
        for (const Solid& cutter : tool.solids) {
            if (!BoundsOf(solid).Touches(BoundsOf(cutter)))
                continue;
            // The walls must be taken before `solid` is overwritten, as they are cut against its
            // old surface. The opposite nudges settle faces that coincide: where a cutter ends
            // flush with the top of the solid, that part of the top counts as inside the cutter
            // and goes, and the cutter's own face counts as outside the solid and goes too, so the
            // hole is open.
            Solid walls = Clip(cutter, solid, Side::Inside, Side::Outside);
            solid = Clip(solid, cutter, Side::Outside, Side::Inside);
            for (Face& wall : walls) {
                // A cutter's faces point out of the cutter, but as walls of the hole they have to
                // point into it.
                wall.Flip();
                solid.push_back(std::move(wall));
            }
        }
    }
    return shape;
}

Shape operator&(const Shape& first, const Shape& second)
{
    Shape common;
    for (const Solid& a : first.solids) {
        for (const Solid& b : second.solids) {
            if (!BoundsOf(a).Touches(BoundsOf(b)))
                continue;
            // With faces that coincide and look the same way, the first solid's copy is nudged in
            // and kept and the second's is nudged out and dropped, so the surface is not doubled.
            // The reference is used up before the next emplace_back can move the list.
            Solid& solid = common.solids.emplace_back(Clip(a, b, Side::Inside, Side::Inside));
            std::ranges::move(Clip(b, a, Side::Inside, Side::Outside), std::back_inserter(solid));
        }
    }
    return common;
}

} // namespace movra::samples
