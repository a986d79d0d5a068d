#pragma once

#include "platform/world/LineRenderer.h"
#include "platform/world/Node.h"

#include <QPointer>

namespace movra {

/// A jagged line between two nodes.
class LightningBolt final : public LineRenderer
{
    Q_OBJECT

public:
    /// Draws the bolt anew between the ends as they are now; nothing when one is gone.
    void Trigger();

    QPointer<Node> startObject;
    QPointer<Node> endObject;
    Vec3 startOffset{0}; ///< Added to the end's world position.
    Vec3 endOffset{0};
    int generations = 3;       ///< How often each stretch is split in two.
    double chaosFactor = 0.03; ///< How far the first jag may stray, as a share of the length.
};

} // namespace movra
