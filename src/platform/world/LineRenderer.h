#pragma once

#include "platform/world/Math.h"
#include "platform/world/NodeComponent.h"

#include <QColor>

#include <vector>

namespace movra {

/// A strip through points in world space that always faces the camera. All strips are drawn as one batch.
class LineRenderer : public NodeComponent
{
    Q_OBJECT

public:
    static constexpr Role ListedAs = Role::Line;

    LineRenderer() : NodeComponent(ListedAs) {}

    std::vector<Vec3> points;
    double width = 0.02; ///< In world units; the sign is ignored, and no strip gets thinner than a pixel.
    QColor color = Qt::white;
};

} // namespace movra
