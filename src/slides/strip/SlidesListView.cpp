/*
 * Keeps a strip of items in step with the presentation's slides. Input on an item only asks the
 * presentation for a change; selection and removal follow from its signals, while a move is
 * mirrored as soon as it succeeds. The vector and the visual stacking must keep the same order as
 * the slides, because the signals refer to items by index.
 */
#include "slides/strip/SlidesListView.h"

#include "core/log/Log.h"
#include "platform/runtime/Ownership.h"

namespace movra::slides {

void SlidesListView::PresentationOpened()
{
    connect(_addButton, &ui::Button::Clicked, Presentation(), &PresentationData::AddSlide);
    connect(Presentation(), &PresentationData::SlideAdded, this, [this](int, const SlidePtr& slide) {
        CreateItem(slide);
        UpdatePlaces();
    });
    connect(Presentation(), &PresentationData::SlideSwitched, this, [this](int index) {
        Select(index);
        core::Log::Print(QString("SlideListView OnSlideSwitched: %1").arg(index));
    });
    connect(Presentation(), &PresentationData::SlideEdited, this, [this](int index, const SlidePtr& slide) {
        if (HasItem(index))
            _items[index]->Init(slide, &_group);
    });
    connect(Presentation(), &PresentationData::SlideDeleted, this, &SlidesListView::Remove);
    connect(Editor(), &SlidesEditor::EditorEnabled, this, [this](bool isEditing) {
        for (SlideItemView* item : _items)
            item->SetEditable(isEditing);
    });

    for (const SlidePtr& slide : Presentation()->ReadAllSlides())
        CreateItem(slide);
    UpdatePlaces();
    Select(0);
}

void SlidesListView::CreateItem(const SlidePtr& slide)
{
    auto* item = static_cast<SlideItemView*>(Instantiate("slides/strip/SlideItem.qml", _content));
    item->stackBefore(_addButton);
    item->Init(slide, &_group);
    _items.push_back(item);
    // The handlers capture the item and ask for its slide when they run, so they use the one that
    // the latest Init has set.
    connect(item, &SlideItemView::Clicked, this, [this, item] { Presentation()->SwitchToSlide(item->GetSlide()); });
    connect(item, &SlideItemView::DeleteClicked, this,
            [this, item] { Presentation()->TryDeleteSlide(item->GetSlide()); });
    connect(item, &SlideItemView::MoveClicked, this, [this, item](bool isLeft) { Move(item, isLeft); });
}

void SlidesListView::Select(int index)
{
    if (!HasItem(index))
        return;
    // Sets the toggles without raising Clicked, so following a switch does not ask for another
    // one.
    for (SlideItemView* item : _items)
        item->SetSelected(item == _items[index]);
    ScrollTo(index);
}

void SlidesListView::Remove(int index)
{
    if (!HasItem(index))
        return;
    // Hidden first, so that the layout forced by ScrollTo leaves no gap for it even if the object
    // still exists then.
    _items[index]->setVisible(false);
    Destroy(_items[index]);
    _items.erase(_items.begin() + index);
    UpdatePlaces();
    ScrollTo(Presentation()->GetCurrentIndex());
}

void SlidesListView::Move(SlideItemView* item, bool isLeft)
{
    if (!Presentation()->TryMoveSlide(isLeft, item->GetSlide()))
        return;
    const auto place = std::ranges::find(_items, item);
    // Points at the left one of the pair to swap. In A, B, C, moving C left or B right gives B,
    // and C is then stacked before it. A successful TryMoveSlide has to mean that this neighbour
    // exists.
    const auto first = isLeft ? place - 1 : place;
    first[1]->stackBefore(first[0]);
    std::swap(first[0], first[1]);
    UpdatePlaces();
    ScrollTo(Presentation()->GetCurrentIndex());
}

void SlidesListView::UpdatePlaces()
{
    for (int index = 0; SlideItemView * item : _items)
        item->SetPlace(index++, static_cast<int>(_items.size()));
}

void SlidesListView::ScrollTo(int index)
{
    // A row places its items only before it is next drawn.
    QMetaObject::invokeMethod(_content, "forceLayout");
    // The last item scrolls to the very end, which brings the add button after it into view too.
    if (index + 1 == std::ssize(_items))
        _scrollView->ScrollToEnd();
    else
        _scrollView->ScrollIntoView(*_items[index]);
}

} // namespace movra::slides
