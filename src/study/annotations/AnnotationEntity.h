#pragma once

#include "platform/world/Node.h"

#include <QPointer>

namespace movra::study {

class AnnotationMarker;

/// One annotation: a label tied to a vertex of a part, and where the layout has put it.
struct AnnotationEntity
{
    QPointer<Node> Part;
    QString LabelText;
    QString LinkedUnitId;
    /// The anchor, in the part's own space.
    Vec3 VertexPos{0};
    bool IsEnabled = false;

    /// The anchor in the world.
    Vec3 InitPos{0};
    /// Infinite when the annotation is switched off or its anchor is not on screen.
    double DistanceToCamera = 0;
    /// The place in the order from far to near.
    int OrderId = 0;
    bool IsShown = false;

    /// The two ends of the leader line and its width, in screen pixels; up to date only while the annotation is shown.
    Vec2 Point{0};
    Vec2 LabelEnd{0};
    double LineWidth = 1;

    /// Made when the label is first needed: of hundreds of annotations, most never show.
    AnnotationMarker* Marker = nullptr;
};

} // namespace movra::study
