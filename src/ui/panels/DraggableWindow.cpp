/*
 * Moves and resizes panels by the pointer movement that `OnDragObject` handles report. Movement
 * arrives in window pixels and is divided by the canvas scale before it changes an item.
 * `DraggableWindow` sends both drags and its per-tick check through `UpdatePosition`, which
 * corrects the position against the canvas. `ScalableWindow` clamps the size instead, and
 * `DraggablePanel` shifts an `Offset` without a clamp.
 */
#include "ui/panels/DraggableWindow.h"

#include "ui/controls/Panel.h"
#include "ui/util/Canvas.h"
#include "ui/util/Extensions.h"
#include "ui/util/Offset.h"

#include <QQmlProperty>

namespace movra::ui {

void DraggableWindow::Awake()
{
    if (!_objectToDrag)
        _objectToDrag = Item();
    // Falls back to the dragged object, so that one must be settled first.
    if (!_inScreenLimiter)
        _inScreenLimiter = _objectToDrag;
    connect(_dragEventObject, &OnDragObject::OnDragEvent, this,
            [this](const DragEvent& event) { UpdatePosition(event.Delta); });
    connect(_dragEventObject, &OnDragObject::OnPointerDownEvent, this, &DraggableWindow::SetFirst);
    if (const auto* panel = qobject_cast<Panel*>(Item()))
        connect(panel, &Panel::PointerDown, this, &DraggableWindow::SetFirst);
}

void DraggableWindow::SetFirst()
{
    // Later siblings are painted above earlier ones, so standing after the last one brings the
    // panel to the front.
    if (auto* last = Item()->parentItem()->childItems().last(); _setFirstOnDrag && last != Item())
        Item()->stackAfter(last);
}

void DraggableWindow::UpdatePosition(const QPointF& mouseShift)
{
    const double scale = Canvas::Scale(*this);
    const SidesProtrude margins{_offsetLeft * scale, _offsetRight * scale, _offsetTop * scale, _offsetBottom * scale};
    const auto outside =
        Extensions::GetSidesProtrude(Extensions::GetGlobalRect(*_inScreenLimiter).translated(mouseShift),
                                     Extensions::GetGlobalRect(Canvas::Of(*this)), margins);
    // Adds back what would stick out: if `outside.Left` is 30 for a shift of -50, the panel moves
    // by -20 pixels, which at scale 2 is -10 in its own units.
    const QPointF shift = mouseShift + QPointF(outside.Left - outside.Right, outside.Top - outside.Bottom);
    _objectToDrag->setPosition(_objectToDrag->position() + shift / scale);
}

void DraggableWindow::Tick()
{
    // The canvas can shrink along one axis at the same scale, and the panel can grow over the edge.
    const QRectF canvas = Extensions::GetGlobalRect(Canvas::Of(*this));
    if (canvas == _lastCanvas && _inScreenLimiter->size() == _lastSize)
        return;
    _lastCanvas = canvas;
    _lastSize = _inScreenLimiter->size();
    // A zero shift leaves only the correction.
    UpdatePosition({});
}

void ScalableWindow::Start()
{
    _initialSize = Item()->size();
    connect(_dragEventObject, &OnDragObject::OnDragEvent, this, &ScalableWindow::Resize);
}

QSizeF ScalableWindow::Limit(const QSizeF& size, const QSizeF& scale) const
{
    // A first size of 400 by 300 with a scale of 1.5 by 2 gives 600 by 600.
    return _useRelativeScale ? QSizeF(_initialSize.width() * scale.width(), _initialSize.height() * scale.height())
                             : size;
}

void ScalableWindow::Resize(const DragEvent& event)
{
    const QSizeF smallest = Limit(_minSize, _minScale);
    const QSizeF largest = Limit(_maxSize, _maxScale);
    if (smallest.width() > largest.width() || smallest.height() > largest.height()) {
        qCritical() << "The minimum size of a panel exceeds its maximum:" << Item()->objectName();
        return;
    }
    // With the handle in its left corner the panel grows away from its right edge.
    const bool growsLeft =
        _dragEventObject->mapToItem(Item(), _dragEventObject->boundingRect().center()).x() < Item()->width() / 2;
    const QPointF delta = event.Delta / Canvas::Scale(*this);
    const QSizeF before = Item()->size();
    // Dragging a left handle by -30 widens 400 to 430, and a maximum of 420 cuts that to 420.
    const QSizeF size =
        (before + QSizeF(growsLeft ? -delta.x() : delta.x(), delta.y())).expandedTo(smallest).boundedTo(largest);
    const double x = Item()->x();
    // Written as QML would, which ends a binding that sized the panel until the user took over.
    QQmlProperty::write(Item(), "width", size.width());
    QQmlProperty::write(Item(), "height", size.height());
    // Uses the clamped width, so the right edge holds: x 100 with a width going from 400 to 420
    // becomes 80, and the edge stays at 500.
    Item()->setX(growsLeft ? x + before.width() - size.width() : x);
}

void DraggablePanel::Awake()
{
    connect(this, &OnDragObject::OnDragEvent, this, [this](const DragEvent& event) {
        Offset& offset = Offset::Of(*_root);
        offset.Set(offset.Get() + event.Delta / Canvas::Scale(*this));
    });
}

void DraggablePanel::OnEnable()
{
    Offset::Of(*_root).Set({});
}

} // namespace movra::ui
