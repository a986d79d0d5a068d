#pragma once

#include "platform/world/Renderer.h"

#include <QColor>

namespace movra {

/// While live, a line on screen around the given renderers. Outlines shown together merge, in the colours of the
/// latest.
class Outline final : public NodeComponent
{
    Q_OBJECT

public:
    static constexpr Role ListedAs = Role::Outline;

    explicit Outline(const std::vector<Renderer*>& covered = {})
        : NodeComponent(ListedAs), renderers(covered.begin(), covered.end())
    {}

    std::vector<QPointer<Renderer>> renderers;
    QColor frontColor = Qt::green; ///< Where the renderers are visible.
    QColor backColor = Qt::red;    ///< Where opaque geometry hides them.
};

} // namespace movra
