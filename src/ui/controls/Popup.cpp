/*
 * Opens a panel by moving the popup onto the anchor's canvas, taking that canvas's size and
 * placing the panel beside the anchor. LateTick repeats the placement, so the panel follows an
 * anchor that moves. A press, Escape or a vanished anchor does not close the popup here: it raises
 * Dismissed and leaves the closing to a listener, as Dropdown does with Hide.
 */
#include "ui/controls/Popup.h"

#include "ui/controls/Selectable.h"
#include "ui/util/Canvas.h"
#include "ui/util/Extensions.h"

namespace movra::ui {

Popup::Popup(QQuickItem* parent) : Widget(parent)
{
    setVisible(false);
    setZ(Canvas::PopupZ);
}

void Popup::SetOpen(bool open)
{
    if (std::exchange(_open, open) == open)
        return;
    if (open && _anchorItem) {
        setParentItem(&Canvas::Of(*_anchorItem));
        setAcceptedMouseButtons(_modal ? Qt::AllButtons : Qt::NoButton);
        setAcceptHoverEvents(_modal);
        Place();
    }
    setVisible(open);
    emit OpenChanged();
}

void Popup::LateTick()
{
    if (_anchorItem && _anchorItem->isVisible())
        Place();
    else
        emit Dismissed();
}

void Popup::Place()
{
    constexpr double Gap = 8;
    setSize(parentItem()->size());
    const QRectF anchor = _anchorItem->mapRectToItem(this, {QPointF(), _anchorItem->size()});
    const double below = anchor.bottom() + Gap;
    const double above = anchor.top() - Gap - _panel->height();
    // On a canvas 600 high with an anchor from 460 to 500 and a panel of 120, below is 508 and
    // would need 636, so the panel goes above, to 332.
    const bool fitsBelow = below + _panel->height() + Gap <= height();
    _panel->setPosition({std::max(Gap, std::min(anchor.left(), width() - _panel->width() - Gap)),
                         fitsBelow ? below : std::max(Gap, above)});
}

void Popup::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit Dismissed();
}

void Popup::keyPressEvent(QKeyEvent* event)
{
    if (_modal && event->key() == Qt::Key_Escape)
        emit Dismissed();
    else if (_modal && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Tab))
        StepSelection(1);
    else if (_modal && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Backtab))
        StepSelection(-1);
    else
        event->ignore();
}

void Popup::StepSelection(int step)
{
    auto controls = Extensions::GetAllChildren<Selectable>(*_panel);
    controls.removeIf([](const auto* control) { return !control->activeFocusOnTab() || !control->isVisible(); });
    const auto current = std::ranges::find_if(controls, &Selectable::IsSelected);
    // Without a selected control, or with an empty list, nothing happens; at either end the clamp
    // stops the walk instead of wrapping round.
    if (current != controls.end())
        controls[std::clamp<qsizetype>(current - controls.begin() + step, 0, controls.size() - 1)]->Select(
            Qt::TabFocusReason);
}

} // namespace movra::ui
