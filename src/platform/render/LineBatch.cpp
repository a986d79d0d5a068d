/*
 * Packs line strips into one vertex buffer and one index buffer. Sync gathers the strips through
 * AppendStrip, compares their bytes with what the geometry holds and replaces the data only on a
 * difference. The constructor's attributes describe Vertex, so the two must change together.
 */
#include "platform/render/LineBatch.h"

#include "platform/render/DrawSpace.h"
#include "platform/world/LineRenderer.h"

#include <cstddef>

namespace movra {

namespace {

// Twelve floats without padding, which lets Sync compare raw bytes. Qt reads TexCoord0 as two
// floats, so width must directly follow side.
struct Vertex
{
    QVector3D position;
    QVector3D along;
    float side;
    float width;
    QVector4D color;
};

void AppendStrip(const LineRenderer& line, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices)
{
    const auto& points = line.points;
    const QVector4D color(line.color.redF(), line.color.greenF(), line.color.blueF(), line.color.alphaF());
    for (size_t i = 0; i < points.size(); ++i) {
        const auto first = uint32_t(vertices.size());
        // Each point adds two vertices, and each but the first joins them to the pair before: a
        // first strip of two points gives 0, 1, 2, 2, 1, 3. A lone point adds no indices.
        if (i > 0)
            indices.insert(indices.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
        // Runs from the previous point to the next; at either end the point itself stands in for
        // the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        for (const float side : {-1.0F, 1.0F})
            vertices.push_back({ToDrawSpace(points[i]), ToDrawSpace(along), side, float(std::abs(line.width)), color});
    }
}

template <class T> QByteArrayView BytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

} // namespace

LineBatch::LineBatch()
{
    setStride(sizeof(Vertex));
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, along), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, side), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
}

bool LineBatch::Sync(const std::vector<LineRenderer*>& lines)
{
    size_t points = 0;
    for (const LineRenderer* line : lines)
        points += line->points.size();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(points * 2);
    indices.reserve(points * 6);
    for (const LineRenderer* line : lines)
        AppendStrip(*line, vertices, indices);
    // The old buffers stay as they are, so the caller must go by the result.
    if (indices.empty())
        return false;

    if (BytesOf(vertices) != QByteArrayView(vertexData()) || BytesOf(indices) != QByteArrayView(indexData())) {
        setVertexData(BytesOf(vertices).toByteArray());
        setIndexData(BytesOf(indices).toByteArray());
        update();
    }
    return true;
}

} // namespace movra
