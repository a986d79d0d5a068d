#pragma once

#include "classroom/widgets/SelectableUiItem.h"
#include "platform/runtime/CallbackList.h"
#include "ui/controls/Button.h"

namespace movra::classroom {

/// One joined device in the lobby. Selecting it reveals the button that disconnects it.
class ConnectedUserItem : public ui::Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConnectedUserItemBase)
    Q_PROPERTY(movra::classroom::SelectableUiItem* showDisconnect MEMBER _showDisconnect)
    Q_PROPERTY(movra::ui::Button* disconnectButton MEMBER _disconnectButton)

signals:
    void disconnectRequested();

protected:
    void Awake() override;

private:
    /// Waits for the end of the frame, because the focus may be on its way from the item to the button.
    void HideButtonUnlessSelected();

    SelectableUiItem* _showDisconnect = nullptr;
    ui::Button* _disconnectButton = nullptr;
    Registration _check;
};

} // namespace movra::classroom
