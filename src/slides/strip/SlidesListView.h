#pragma once

#include "slides/editor/OfPresentation.h"
#include "slides/strip/SlideItemView.h"
#include "ui/controls/ScrollRect.h"

namespace movra::slides {

/// The strip: an item for each slide, then the button that adds one.
class SlidesListView : public OfPresentation<Widget>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::ScrollRect* scrollView MEMBER _scrollView)
    /// A row that ends with the add button.
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(movra::ui::Button* addButton MEMBER _addButton NOTIFY Changed)

public:
    /// In the order of the slides.
    const std::vector<SlideItemView*>& Items() const { return _items; }

private:
    void PresentationOpened() override;
    void CreateItem(const SlidePtr& slide);
    void Select(int index);
    void Remove(int index);
    void Move(SlideItemView* item, bool isLeft);
    void UpdatePlaces();
    void ScrollTo(int index);
    bool HasItem(int index) const { return index >= 0 && index < std::ssize(_items); }

    ui::ScrollRect* _scrollView = nullptr;
    QQuickItem* _content = nullptr;
    ui::Button* _addButton = nullptr;
    ui::ToggleGroup _group;
    std::vector<SlideItemView*> _items;
};

} // namespace movra::slides
