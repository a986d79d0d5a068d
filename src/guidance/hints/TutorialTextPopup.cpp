/*
 * Animates a text bubble in and out and keeps it by a target. Follow stores the target, placement
 * and offset, and Place works out the position from them, at once and again on each LateTick. The
 * tip is derived from the position just set.
 */
#include "guidance/hints/TutorialTextPopup.h"

#include "core/texts/TextFieldData.h"
#include "ui/util/PropertyTween.h"

namespace movra::guidance {

namespace {

constexpr QMarginsF SCREEN_MARGINS(16, 16, 16, 16);
constexpr double CORNER = 40;

// qBound needs a lower bound that is not above the upper one. When the area has a negative size,
// as for a bubble larger than the canvas, the left or top edge wins.
QPointF Clamped(QPointF point, const QRectF& area)
{
    return {qBound(area.left(), point.x(), std::max(area.left(), area.right())),
            qBound(area.top(), point.y(), std::max(area.top(), area.bottom()))};
}

// The result is in the bubble's coordinates, and null when the two overlap. For a bubble of 200 by
// 100 at (0, 0) and a small target centred at (10, 150), the corners narrow x to 40..160, so the
// tip is (40, 100).
QPointF TipTowards(const QRectF& bubble, const QRectF& target)
{
    if (bubble.intersects(target))
        return {};
    const bool isAboveOrBelow = bubble.top() >= target.bottom() || bubble.bottom() <= target.top();
    const QMarginsF corners = isAboveOrBelow ? QMarginsF(CORNER, 0, CORNER, 0) : QMarginsF(0, CORNER, 0, CORNER);
    return Clamped(target.center(), bubble - corners) - bubble.topLeft();
}

} // namespace

void TutorialTextPopup::Awake()
{
    connect(_nextButton, &ui::Button::Clicked, this, &TutorialTextPopup::OnNext);
    connect(_skipButton, &ui::Button::Clicked, this, &TutorialTextPopup::OnSkip);
}

void TutorialTextPopup::Open()
{
    setVisible(true);
    Animate(true);
}

void TutorialTextPopup::Animate(bool open)
{
    // Closing a closed bubble does nothing, while opening an open one plays the animation again.
    if (!std::exchange(_isOpen, open) && !open)
        return;
    // At once, so that the second click of a double click cannot pass one more step.
    if (!open)
        setEnabled(false);
    const double seconds = open ? _times.openAnimationTime : _times.closeAnimationTime;
    setScale(open ? PopAnimation::SMALL_SCALE : 1);
    ui::TweenProperty(*this, "scale", open ? 1 : PopAnimation::SMALL_SCALE, seconds);
    ui::TweenProperty(*this, "opacity", open ? 1.0 : 0.0, seconds).OnComplete([this, open] {
        setEnabled(open);
        setVisible(open);
    });
}

void TutorialTextPopup::Follow(QQuickItem& target, Placement placement, QPointF offset)
{
    _target = &target;
    _placement = placement;
    // Offsets come with y up, but y grows downwards in Qt Quick; x is mirrored for right-to-left
    // text.
    _offset = {core::TextFieldData::IsRightToLeft() ? -offset.x() : offset.x(), -offset.y()};
    Place();
}

void TutorialTextPopup::Place()
{
    QPointF tip;
    if (_target) {
        const QRectF target = _target->mapRectToItem(parentItem(), _target->boundingRect());
        // Where the bubble's top left corner may be: a canvas 1000 wide and a bubble 200 wide give
        // x from 16 to 784.
        const QRectF room = parentItem()->boundingRect() - SCREEN_MARGINS - QMarginsF(0, 0, width(), height());
        const QPointF centred = target.center() - boundingRect().center();
        setPosition(Clamped(_placement == Placement::Beside    ? PositionBeside(target, room)
                            : _placement == Placement::Centred ? centred + _offset
                                                               : QPointF(x(), centred.y()),
                            room));
        tip = TipTowards({position(), size()}, target);
    }
    if (std::exchange(_tip, tip) != tip)
        emit Changed();
}

QPointF TutorialTextPopup::PositionBeside(const QRectF& target, const QRectF& room) const
{
    const QPointF centred = target.center() - boundingRect().center();
    const double across = (target.width() + width()) / 2 * (core::TextFieldData::IsRightToLeft() ? -1 : 1);
    const double down = (target.height() + height()) / 2;
    // Indexed by `_side`, so the order has to be that of the enum Side.
    const std::array<QPointF, 4> toSide{{{0, -down}, {0, down}, {-across, 0}, {across, 0}}};

    const QPointF wanted = centred + toSide[_side] + _offset;
    const QPointF excess = wanted - Clamped(wanted, room);
    // Only the axis of the side decides; an excess on the other is left to the clamping in Place.
    const bool fits = (_side == Above || _side == Below ? excess.y() : excess.x()) == 0;
    // Without room, the point is mirrored to the opposite side, offset included: centred y 300 and
    // wanted y 180 give 420.
    return fits ? wanted : 2 * centred - wanted;
}

} // namespace movra::guidance
