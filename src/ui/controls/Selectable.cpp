/*
 * Turns raw pointer, hover, key and focus events into one control state and a single Activate call
 * for subclasses. A left press selects the control and starts a hold, moves update the pressed
 * look, and a release inside activates; Space and Return do the same for a control selected from
 * the keyboard. The focus itself belongs to Qt, and the flags kept here add what it does not tell.
 * Most flag changes go through SetFlag, which raises StateChanged when the value differs.
 */
#include "ui/controls/Selectable.h"

#include <QCursor>
#include <QQuickWindow>

namespace movra::ui {

Selectable::Selectable(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QQuickItem::enabledChanged, this, &Selectable::StateChanged);
    connect(this, &QQuickItem::activeFocusChanged, this, &Selectable::SelectionChanged);
}

Selectable::~Selectable()
{
    // The base class gives up the focus while it is destroyed, and must not call back into this class then.
    disconnect(this, nullptr, this, nullptr);
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
        return;
    _interactable = interactable;
    if (!interactable) {
        // Ends a press in progress, so the release that follows no longer activates the control.
        _held = _pressed = false;
        Deselect();
    }
    // Focus scopes such as InputField keep the cursor and tab setting of their own constructor.
    if (!isFocusScope()) {
        setActiveFocusOnTab(interactable);
        setCursor(interactable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    emit StateChanged();
}

Selectable::State Selectable::CurrentState() const
{
    // The order is the priority: a hovered control that is also selected reports Selected, and one
    // that is not usable reports Disabled whatever else holds.
    if (!IsUsable())
        return State::Disabled;
    if (_pressed)
        return State::Pressed;
    if (IsSelected())
        return State::Selected;
    return _hovered ? State::Highlighted : State::Normal;
}

void Selectable::Select(Qt::FocusReason reason)
{
    if (!IsUsable())
        return;
    forceActiveFocus(reason);
    // Needed when the control already has the focus, as focusInEvent does not run again then: a
    // mouse click on a control reached by Tab must clear the flag.
    SetFlag(_keyboardFocus, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
}

void Selectable::Deselect()
{
    setFocus(false);
}

void Selectable::SetFlag(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        emit StateChanged();
}

void Selectable::SelectionChanged(bool selected)
{
    // The window is watched just while the control is selected, to notice presses outside it.
    if (window() && selected)
        window()->installEventFilter(this);
    else if (window())
        window()->removeEventFilter(this);
    emit StateChanged();
    if (selected)
        emit Selected();
    else if (IsActiveAndEnabled()) // not when its view is being deleted, and the listeners are half gone
        emit Deselected();
}

// Qt leaves the focus where it is when a press lands on something that takes none, such as the 3D view.
bool Selectable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        const auto& points = static_cast<QPointerEvent*>(event)->points();
        if (!points.isEmpty() && !contains(mapFromScene(points.first().scenePosition())))
            Deselect();
    }
    return Widget::eventFilter(watched, event);
}

void Selectable::mousePressEvent(QMouseEvent* event)
{
    // Accepted before the checks, so that a control that is not usable still keeps the press from
    // items behind it.
    event->accept();
    if (event->button() != Qt::LeftButton || !IsUsable())
        return;
    Select(Qt::MouseFocusReason);
    _held = true;
    SetFlag(_pressed, true);
    PointerPressed(event->position());
}

void Selectable::mouseMoveEvent(QMouseEvent* event)
{
    if (!_held)
        return;
    // Sliding off drops the pressed look but not the hold, so sliding back restores it.
    SetFlag(_pressed, keepMouseGrab() || contains(event->position()));
    PointerMoved(event->position());
}

void Selectable::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only if the hold survived: an ungrab or SetInteractable(false) in between
    // has cleared it.
    if (event->button() != Qt::LeftButton || !std::exchange(_held, false))
        return;
    SetFlag(_pressed, false);
    // Activate comes last because a listener may delete the control, a case that Button::Click
    // also allows for.
    if (IsUsable() && contains(event->position()))
        Activate();
}

void Selectable::mouseUngrabEvent()
{
    _held = false;
    SetFlag(_pressed, false);
}

void Selectable::hoverEnterEvent(QHoverEvent*)
{
    SetFlag(_hovered, true);
}

void Selectable::hoverLeaveEvent(QHoverEvent*)
{
    SetFlag(_hovered, false);
}

void Selectable::keyPressEvent(QKeyEvent* event)
{
    const bool activates =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Other keys are left unaccepted and travel on to the parents, which is how an open Popup gets
    // its arrow keys.
    event->setAccepted(activates && HasVisualFocus() && IsUsable());
    // Repeats of a key held down are swallowed without activating again.
    if (event->isAccepted() && !event->isAutoRepeat())
        Activate();
}

void Selectable::focusInEvent(QFocusEvent* event)
{
    Widget::focusInEvent(event);
    SetFlag(_keyboardFocus, event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
}

void Selectable::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged && !data.boolValue) {
        // A hidden control must not keep the keyboard or the hover look for when it is shown
        // again.
        Deselect();
        SetFlag(_hovered, false);
    }
    Widget::itemChange(change, data);
}

} // namespace movra::ui
