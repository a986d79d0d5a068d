/*
 * Lets a label be held, moved and dropped with the mouse. The stored pointer position is what
 * marks it as held: a press sets it, moves update it, and LateTick places the label by it again.
 * Release and a lost grab both clear it in LetGo, and then announce a drop or a cancel.
 */
#include "exercises/labels/TrialLabelsItem.h"

#include "ui/util/PropertyTween.h"

#include <QCursor>

namespace movra::exercises {
namespace {

constexpr double HELD_LOOK = 0.6;
constexpr double LOOK_SECONDS = 0.3;

} // namespace

TrialLabelsItemEvents& TrialLabelsItem::Events()
{
    static TrialLabelsItemEvents events;
    return events;
}

TrialLabelsItem::TrialLabelsItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::OpenHandCursor);
}

void TrialLabelsItem::Init(const scene::CourseMesh* part)
{
    _courseMesh = part;
    emit Changed();
}

void TrialLabelsItem::SetInteractable(bool value)
{
    // The label moves up to the parent of its row, so it must be in one when it is switched off.
    if (!value)
        setParentItem(parentItem()->parentItem());
    _interactable = value;
}

void TrialLabelsItem::mousePressEvent(QMouseEvent* event)
{
    _pointer = event->scenePosition();
    // It may still be gliding to its slot.
    Tween::KillAll(this);
    TweenLook(HELD_LOOK);
    setZ(1);
    emit Events().OnDragStart();
    if (_interactable)
        emit OnPointerDown_();
}

void TrialLabelsItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsHeld())
        return;
    _pointer = event->scenePosition();
    UpdatePosition();
    emit OnDrag_();
}

void TrialLabelsItem::mouseReleaseEvent(QMouseEvent*)
{
    if (!IsHeld())
        return;
    LetGo();
    if (_interactable)
        emit OnPointerUp_();
}

void TrialLabelsItem::mouseUngrabEvent()
{
    // Qt also ends the grab after a normal release. The pointer is already cleared then, so a drop
    // is not followed by a cancel.
    if (!IsHeld())
        return;
    LetGo();
    emit OnDragCancelled();
}

void TrialLabelsItem::UpdatePosition()
{
    // Keeps the centre under the pointer: a label of 100 by 20 with the pointer at (300, 50) in
    // its parent goes to (250, 40).
    if (IsHeld() && _interactable)
        setPosition(parentItem()->mapFromScene(*_pointer) - boundingRect().center());
}

void TrialLabelsItem::LetGo()
{
    _pointer.reset();
    TweenLook(1);
    setZ(0);
    emit Events().OnDragEnd();
}

void TrialLabelsItem::TweenLook(double scaleAndOpacity)
{
    ui::TweenProperty(*this, "scale", scaleAndOpacity, LOOK_SECONDS);
    ui::TweenProperty(*this, "opacity", scaleAndOpacity, LOOK_SECONDS);
}

} // namespace movra::exercises
