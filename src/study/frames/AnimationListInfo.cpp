/*
 * Keeps the order of the list items and the learner's place in it. The place moves whenever a
 * strip item reports a toggle, and the next and previous lookups are worked out from it anew on
 * each call. They search a filtered copy of the items, so a change of an item's active state takes
 * effect at the next lookup.
 */
#include "study/frames/AnimationListInfo.h"

namespace movra::study {

void AnimationListInfo::Init(const Items& horizontalItems, const Items& verticalItems)
{
    _listHorizontal->InitListRefactor({horizontalItems.begin(), horizontalItems.end()});
    _listVertical->InitListRefactor({verticalItems.begin(), verticalItems.end()});
    // Only the strip's items are stored and listened to, so a click in the column counts only
    // because its strip twin repeats it through OnToggle.
    _items = horizontalItems;
    _activeElement = GetFirstElement();
    for (FrameListItem* item : _items)
        connect(item, &FrameListItem::OnToggle, this, [this, item](bool isOn) { ItemToggled(item, isOn); });
    _isInit = true;
    emit OnInit();
}

void AnimationListInfo::ItemToggled(FrameListItem* item, bool isOn)
{
    // Moved before the signals go out, so that their listeners already see the new place.
    _activeElement = item;
    if (auto* animation = qobject_cast<InteractiveAnimationView*>(item))
        emit OnAnimationToggle(animation, isOn);
    else if (auto* question = qobject_cast<InteractiveQuestionView*>(item))
        emit OnQuestionToggle(question, isOn);
}

void AnimationListInfo::ReturnToFirstElement()
{
    _activeElement = GetFirstElement();
    _listHorizontal->FocusOnFirstItem();
    _listVertical->FocusOnFirstItem();
}

AnimationListInfo::Items AnimationListInfo::VisibleItems() const
{
    Items visible;
    std::ranges::copy_if(_items, std::back_inserter(visible), &FrameListItem::IsActive);
    return visible;
}

FrameListItem* AnimationListInfo::GetLastVisibleElement() const
{
    const Items visible = VisibleItems();
    return visible.empty() ? nullptr : visible.back();
}

template <class Kind> Kind* AnimationListInfo::NextOfKind() const
{
    bool isPastActive = false;
    for (FrameListItem* item : VisibleItems()) {
        // The match is tested before the flag is updated, so the active item never returns itself.
        // With frame A active in the list frame A, question B, frame C, the next element is B and
        // the next animation is C.
        if (auto* match = qobject_cast<Kind*>(item); match && isPastActive)
            return match;
        isPastActive = isPastActive || item == _activeElement;
    }
    return nullptr;
}

FrameListItem* AnimationListInfo::GetNextElement() const
{
    return NextOfKind<FrameListItem>();
}

InteractiveAnimationView* AnimationListInfo::GetNextAnimation() const
{
    return NextOfKind<InteractiveAnimationView>();
}

InteractiveQuestionView* AnimationListInfo::GetNextQuestion() const
{
    return NextOfKind<InteractiveQuestionView>();
}

FrameListItem* AnimationListInfo::GetPreviousElement() const
{
    const Items visible = VisibleItems();
    const auto active = std::ranges::find(visible, _activeElement);
    // An empty list has begin equal to end, so it gives null here just as the first item does.
    return active == visible.begin() ? nullptr : *std::prev(active);
}

InteractiveAnimationView* AnimationListInfo::GetPrevioustAnimation() const
{
    return qobject_cast<InteractiveAnimationView*>(GetPreviousElement());
}

InteractiveQuestionView* AnimationListInfo::GetPreviousQuestion() const
{
    return qobject_cast<InteractiveQuestionView*>(GetPreviousElement());
}

} // namespace movra::study
