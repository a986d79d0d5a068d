/*
 * Fills a row with labels from a hidden reserve, one at a time, while they fit. Init puts the
 * labels in the reserve, and Refill starts UpdateVisual, which settles the row and then moves
 * labels across. A correct answer refills again. The parent item alone tells whether a label is
 * shown, so slots and widths are computed from the row's current children.
 */
#include "exercises/labels/LabelsContent.h"

#include "exercises/labels/TrialLabels.h"
#include "platform/runtime/Async.h"
#include "ui/util/PropertyTween.h"

namespace movra::exercises {
namespace {

/// After the row has changed its width.
constexpr double SETTLE_SECONDS = 0.05;

} // namespace

void LabelsContent::Init(const std::vector<TrialLabelsItem*>& labels)
{
    for (TrialLabelsItem* label : labels)
        label->setParentItem(_reservedItemsContent);
    _isDragging = false;
    _displayedItemsContent->setWidth(0);
    Refill();
}

void LabelsContent::OnEnable()
{
    const QObject* listener = &_subscriptions.emplace();
    connect(&TrialLabels::Answers(), &TrialAnswerEvents::OnAnyUserAnswer, listener,
            [this](const TrialInfo&, const TrialAnswer& answer) {
                if (answer.IsCorrect())
                    Refill();
            });
    connect(&TrialLabelsItem::Events(), &TrialLabelsItemEvents::OnDragStart, listener, [this] { ItemDraggStart(); });
    connect(&TrialLabelsItem::Events(), &TrialLabelsItemEvents::OnDragEnd, listener, [this] { ItemDragEnd(); });
}

void LabelsContent::OnDisable()
{
    _subscriptions.reset();
    _refill.Reset();
}

void LabelsContent::ItemDragEnd()
{
    _isDragging = false;
    Arrange();
}

void LabelsContent::Refill()
{
    _refill = UpdateVisual();
}

Task<> LabelsContent::UpdateVisual()
{
    // The correct answer is announced before its label is discarded, so measuring now would still
    // count that label.
    co_await EndOfFrame();
    Arrange();
    ui::TweenProperty(*_displayedItemsContent, "width", GetDisplayedItemsWidth(), _contentScaleTime);
    co_await Delay(_contentScaleTime + SETTLE_SECONDS);

    // childItems returns a copy of the list, so moving labels to the row does not disturb the
    // loop.
    for (QQuickItem* label : _reservedItemsContent->childItems()) {
        if (!HasRoomFor(*label))
            break;
        // With the default times the label joins the row after 0.35 s and the next one starts
        // after 0.6 s, while the last 0.05 s of the fade still runs.
        co_await WhenAll(ResizeContentAndAddItem(static_cast<TrialLabelsItem*>(label)), Delay(NewItemAnimationTime()));
    }
}

Task<> LabelsContent::ResizeContentAndAddItem(TrialLabelsItem* label)
{
    label->setOpacity(0);
    ui::TweenProperty(*_displayedItemsContent, "width", NextSlot() + label->width(), _contentScaleTime);
    return AddNewItem(label, _contentScaleTime + SETTLE_SECONDS);
}

Task<> LabelsContent::AddNewItem(TrialLabelsItem* label, Duration delay)
{
    co_await Delay(delay);
    label->setPosition({NextSlot(), 0});
    label->setParentItem(_displayedItemsContent);
    ui::TweenProperty(*label, "opacity", 1.0, _newItemFadeTime);
}

bool LabelsContent::HasRoomFor(const QQuickItem& label) const
{
    // An empty row takes a label of any width, or one that is too wide would hold up the reserve
    // forever.
    return _displayedItemsContent->childItems().empty()
           || GetDisplayedItemsWidth() + label.width() < _maxDisplayedWidth;
}

double LabelsContent::GetDisplayedItemsWidth() const
{
    // Labels of 100 and 50 with a spacing of 10 give a next slot of 170 and a width of 160. An
    // empty row gives 0, not -10.
    return std::max(NextSlot() - _spacing, 0.0);
}

double LabelsContent::NextSlot() const
{
    double x = 0;
    for (const QQuickItem* label : _displayedItemsContent->childItems())
        x += label->width() + _spacing;
    return x;
}

void LabelsContent::Arrange()
{
    // Nothing is arranged during a drag. ItemDragEnd clears the flag first and then arranges,
    // which also takes a dropped label back to its slot.
    if (_isDragging)
        return;
    double x = 0;
    for (QQuickItem* label : _displayedItemsContent->childItems()) {
        ui::TweenProperty(*label, "x", x, _contentScaleTime);
        ui::TweenProperty(*label, "y", 0.0, _contentScaleTime);
        x += label->width() + _spacing;
    }
}

} // namespace movra::exercises
