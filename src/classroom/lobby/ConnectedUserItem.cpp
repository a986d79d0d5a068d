/*
 * Shows the disconnect button while the item or the button itself is selected. Losing either
 * selection only schedules a check, because hiding the button at once would take it away before a
 * click on it could arrive.
 */
#include "classroom/lobby/ConnectedUserItem.h"

#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

void ConnectedUserItem::Awake()
{
    connect(_showDisconnect, &SelectableUiItem::OnSelectEvent, this, [this] { _disconnectButton->setVisible(true); });
    connect(_showDisconnect, &SelectableUiItem::OnDeselectEvent, this, &ConnectedUserItem::HideButtonUnlessSelected);
    connect(_disconnectButton, &ui::Button::Deselected, this, &ConnectedUserItem::HideButtonUnlessSelected);
    connect(_disconnectButton, &ui::Button::Clicked, this, &ConnectedUserItem::disconnectRequested);
}

void ConnectedUserItem::HideButtonUnlessSelected()
{
    _check = FrameLoop::Instance().AtEndOfFrame(
        [this] { _disconnectButton->setVisible(IsSelected() || _disconnectButton->IsSelected()); });
}

} // namespace movra::classroom
