/*
 * Forwards the toggle of a list item as its own signal, and keeps the item's place in the sequence
 * apart from its look.
 */
#include "study/frames/FrameListItem.h"

namespace movra::study {

void FrameListItem::Awake()
{
    connect(_toggle, &ui::Toggle::ValueChanged, this, &FrameListItem::OnToggle);
}

void FrameListItem::SubscribeOnToggle(QObject* context, std::function<void(bool)> listener)
{
    connect(this, &FrameListItem::OnToggle, context, std::move(listener));
}

void FrameListItem::SetActive(bool isActive)
{
    _isActive = isActive;
    setVisible(isActive);
}

void FrameListItem::Show(bool value)
{
    // Leaves _isActive alone, so lookups still find a faded item.
    setOpacity(value ? 1 : 0);
    setEnabled(value);
}

void FrameListItem::Synchronize(const FrameListItem& another)
{
    connect(another._toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        _toggle->SetIsOnWithoutNotify(isOn);
        // The silent change above raises no signal, so it is reported by hand.
        emit OnToggle(isOn);
    });
}

void InteractiveAnimationView::Init()
{
    _label = Data()->title;
    emit Changed();
}

void InteractiveAnimationView::ShowId()
{
    _number = QString::number(FrameId() + 1);
    emit NumberChanged();
}

} // namespace movra::study
