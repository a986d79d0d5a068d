/*
 * Links a toggle with the notifications panel in both directions while the component is enabled,
 * and recounts the entries when one is added or closed.
 */
#include "guidance/notifications/NotificationToggle.h"

#include "guidance/notifications/Notifications.h"
#include "ui/widgets/OutsideClick.h"

namespace movra::guidance {

void NotificationToggle::Start()
{
    if (auto* outsideClick = ui::GetComponent<ui::OutsideClickToggle>(Own()))
        outsideClick->AddRelatedItems({_notifications->Content()});
}

void NotificationToggle::OnEnable()
{
    // Set before the connections are made, so that catching up with the panel does not send the
    // value back to it.
    Own().SetIsOn(_notifications->IsShowed());
    CountEntries();
    connect(&Own(), &ui::Toggle::ValueChanged, this, [this](bool isOn) { _notifications->SetShowed(isOn); });
    connect(_notifications, &Notifications::ShowedChanged, this, [this](bool isShowed) { Own().SetIsOn(isShowed); });
    connect(_notifications, &Notifications::OnNew, this, &NotificationToggle::CountEntries);
    connect(&NotificationView::Events(), &NotificationEvents::OnCloseStatic, this, &NotificationToggle::CountEntries);
}

void NotificationToggle::OnDisable()
{
    // Undoes the connections of OnEnable; otherwise enabling again would connect the handlers
    // twice.
    disconnect(&Own(), &ui::Toggle::ValueChanged, this, nullptr);
    _notifications->disconnect(this);
    NotificationView::Events().disconnect(this);
}

void NotificationToggle::CountEntries()
{
    // An entry that is closing is already left out of this list, so closing the last one gives
    // false.
    _hasEntries = !_notifications->GetDisplayedNotifications().isEmpty();
    emit Changed();
}

} // namespace movra::guidance
