#pragma once

#include "exercises/labels/TrialLabelsItem.h"
#include "platform/runtime/Task.h"

namespace movra::exercises {

/// The strip of labels: shows as many as fit in its row, and brings in those of its hidden reserve one by one.
class LabelsContent : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* displayedItemsContent MEMBER _displayedItemsContent)
    Q_PROPERTY(QQuickItem* reservedItemsContent MEMBER _reservedItemsContent)
    Q_PROPERTY(double spacing MEMBER _spacing)
    Q_PROPERTY(double maxDisplayedWidth MEMBER _maxDisplayedWidth)
    Q_PROPERTY(double contentScaleTime MEMBER _contentScaleTime)
    Q_PROPERTY(double newItemFadeTime MEMBER _newItemFadeTime)

public:
    void Init(const std::vector<TrialLabelsItem*>& labels);
    double NewItemAnimationTime() const { return _contentScaleTime + _newItemFadeTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refill();
    Task<> UpdateVisual();
    Task<> ResizeContentAndAddItem(TrialLabelsItem* label);
    Task<> AddNewItem(TrialLabelsItem* label, Duration delay);
    bool HasRoomFor(const QQuickItem& label) const;
    double GetDisplayedItemsWidth() const;
    double NextSlot() const;
    void Arrange();
    void ItemDraggStart() { _isDragging = true; }
    void ItemDragEnd();

    QQuickItem* _displayedItemsContent = nullptr;
    QQuickItem* _reservedItemsContent = nullptr;
    double _spacing = 10;
    double _maxDisplayedWidth = 1200;
    double _contentScaleTime = 0.3;
    double _newItemFadeTime = 0.3;

    bool _isDragging = false;
    /// Whenever a label is removed this is replaced or dropped, so it never meets one that is gone.
    Task<> _refill;
    std::optional<QObject> _subscriptions;
};

} // namespace movra::exercises
