#pragma once

#include "ui/controls/Panel.h"

#include <QPointer>

namespace movra::ui {

/// A panel with a hole: it takes the pointer everywhere but there.
class CutoutMaskImage : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF hole MEMBER _hole NOTIFY Changed)

public:
    bool contains(const QPointF& point) const override { return Panel::contains(point) && !_hole.contains(point); }

private:
    QRectF _hole;
};

/// Darkens all but one control, and lets the pointer reach only that one. Its look is `Highlight`.
class UIHighlight : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    /// How much larger than its target the hole is.
    Q_PROPERTY(QSizeF sizeOffset MEMBER _sizeOffset)
    Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
    Q_PROPERTY(QRectF hole READ Hole NOTIFY Changed)
    Q_PROPERTY(double holeRadius MEMBER _holeRadius NOTIFY Changed)

public:
    /// Does nothing without a target. The hole follows the target wherever it moves, and the highlight ends with it.
    void HighlightTargetUIObject(QQuickItem* target);
    void Hide();

    QQuickItem* Target() const { return _target; }
    bool IsShown() const { return _shown; }
    const QRectF& Hole() const { return _hole; }

protected:
    void LateTick() override { FollowTarget(); }

private:
    void FollowTarget();

    QPointer<QQuickItem> _target;
    QSizeF _sizeOffset{10, 10};
    QRectF _hole;
    double _holeRadius = 16;
    bool _shown = false;
};

} // namespace movra::ui
