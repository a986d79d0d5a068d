#pragma once

#include "platform/world/LineRenderer.h"
#include "platform/world/Node.h"

#include <QPointer>

#include <optional>
#include <utility>

namespace movra {

/// A jagged line between two nodes.
class LightningBolt final : public LineRenderer
{
    Q_OBJECT

public:
    /// Draws the bolt anew between the ends as they are now; nothing when one is gone.
    void Trigger();
    /// The same when an end has moved since the bolt was last drawn, or it never was.
    void Follow();

    QPointer<Node> startObject;
    QPointer<Node> endObject;
    Vec3 startOffset{0}; ///< Added to the end's world position.
    Vec3 endOffset{0};
    int generations = 3;       ///< How often each stretch is split in two.
    double chaosFactor = 0.03; ///< How far the first jag may stray, as a share of the length.

private:
    std::optional<std::pair<Vec3, Vec3>> Ends() const;

    std::optional<std::pair<Vec3, Vec3>> _drawnEnds;
};

} // namespace movra
