/*
 * Places a tooltip beside the pointer, keeps it within the canvas where it can, and fades it in
 * and out. Place tries the spot below right, measures how far that sticks out, and lets Choose
 * pick the final corner. Start positions the tooltip before FadeIn is spawned, and Destroy fades
 * it out before deleting it.
 */
#include "ui/tooltips/Tooltip.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"
#include "ui/controls/InputField.h"
#include "ui/util/Canvas.h"
#include "ui/util/Extensions.h"
#include "ui/util/PropertyTween.h"

namespace movra::ui {

namespace {

constexpr double FadeSeconds = 0.2;

/// The corner of the tooltip that is put at the pointer, and its distance from the pointer in pixels, y down.
struct AdaptivePivot
{
    // A fraction of the tooltip's size: {1, 0} is its top right corner.
    QPointF Pivot;
    QPointF Offset;
};

constexpr AdaptivePivot BelowRight{{0, 0}, {15, 20}};
constexpr AdaptivePivot BelowLeft{{1, 0}, {-5, 20}};
constexpr AdaptivePivot AboveRight{{0, 1}, {5, -5}};
constexpr AdaptivePivot AboveLeft{{1, 1}, {-5, -5}};

const AdaptivePivot& Choose(const SidesProtrude& outside)
{
    // Corners come before single sides, since out at the bottom and right needs both directions
    // flipped, while the bottom alone needs only one.
    if (outside.Bottom > 0 && outside.Left > 0)
        return AboveRight;
    if (outside.Bottom > 0 && outside.Right > 0)
        return AboveLeft;
    if (outside.Top > 0 && outside.Left > 0)
        return BelowRight;
    if (outside.Top > 0 && outside.Right > 0)
        return BelowLeft;
    if (outside.Bottom > 0)
        return AboveRight;
    // A tooltip that sticks out on both left and right stays below right.
    return outside.Right > 0 && outside.Left == 0 ? BelowLeft : BelowRight;
}

} // namespace

Tooltip::Tooltip(QQuickItem* parent) : Widget(parent)
{
    // Invisible until FadeIn, so it is not seen before it has been placed.
    setOpacity(0);
}

void Tooltip::ChangeLabel(const QString& text)
{
    _label = text;
    emit LabelChanged();
}

QRectF Tooltip::Place(const QSizeF& size, const QPointF& pointer, const QRectF& canvas)
{
    const auto placed = [&](const AdaptivePivot& at) {
        return QRectF(pointer + at.Offset - QPointF(size.width() * at.Pivot.x(), size.height() * at.Pivot.y()), size);
    };
    // For a 100 by 40 tooltip, the pointer at (950, 500) and a canvas 1000 wide and 800 high,
    // below right spans x 965 to 1065. That is 65 too far, so below left is used and spans 845 to
    // 945.
    return placed(Choose(Extensions::GetSidesProtrude(placed(BelowRight), canvas)));
}

void Tooltip::AdaptPosition()
{
    const QRectF rect =
        Place(Extensions::GetGlobalRect(*this).size(), Canvas::Pointer(), Extensions::GetGlobalRect(Canvas::Of(*this)));
    // The rectangle is in scene coordinates, but an item's position is relative to its parent.
    setPosition(parentItem()->mapFromScene(rect.topLeft()));
    // Nothing may cover what is being typed.
    const InputField* const field = KeyboardFocus::Field();
    const bool shown = !field || !rect.intersects(Extensions::GetGlobalRect(*field));
    if (std::exchange(_shown, shown) != shown)
        emit ShownChanged();
}

void Tooltip::Start()
{
    AdaptPosition();
    Spawn(this, FadeIn());
}

Task<> Tooltip::FadeIn()
{
    co_await EndOfFrame();
    // Destroy may have been called during the wait, and a fade in now would work against its fade
    // out.
    if (!_doomed)
        TweenProperty(*this, "opacity", 1.0, FadeSeconds);
}

void Tooltip::Destroy()
{
    // A repeated call does nothing, so there is one fade out and one deletion. The qualified name
    // is needed because this method hides the free function.
    if (!std::exchange(_doomed, true))
        TweenProperty(*this, "opacity", 0.0, FadeSeconds).OnComplete([this] { movra::Destroy(this); });
}

} // namespace movra::ui
