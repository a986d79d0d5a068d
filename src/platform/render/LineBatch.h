#pragma once

#include <QQuick3DGeometry>

#include <vector>

namespace movra {

class LineRenderer;

/// All line strips of the world as one geometry; shaders/Line.vert turns them to the camera.
class LineBatch final : public QQuick3DGeometry
{
public:
    LineBatch();

    /// Sends the strips when they differ from last time. False when there is nothing to draw.
    bool Sync(const std::vector<LineRenderer*>& lines);
};

} // namespace movra
