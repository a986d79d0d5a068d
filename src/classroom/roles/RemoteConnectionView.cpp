/*
 * Keeps the list of connected devices and the waiting state, and tells the owner when waiting
 * starts and ends. The owner answers with a code, and closes the panel itself once a device is in.
 */
#include "classroom/roles/RemoteConnectionView.h"

namespace movra::classroom {

void RemoteConnectionView::SetConnectionCode(const QString& code)
{
    _code = code;
    emit Changed();
}

void RemoteConnectionView::CloseWaitConnectionPanel()
{
    _waiting = false;
    emit Changed();
}

void RemoteConnectionView::AddConnectionName(const QString& name, const QString& deviceId)
{
    if (name.isEmpty())
        throw Error("The argument \"name\" must not be empty");
    // A device that connects again loses its old row and goes to the end under its new name.
    RemoveConnectionName(deviceId);
    _connections->Append({{"name", name}, {"deviceId", deviceId}});
}

void RemoteConnectionView::RemoveConnectionName(const QString& deviceId)
{
    for (int row = 0; row < _connections->Count(); ++row) {
        // Leaves at once: there is one row per device, and removing it shifts the rows after it.
        if (_connections->Records()[row]["deviceId"] == deviceId)
            return _connections->Remove(row);
    }
}

void RemoteConnectionView::OnAddConnectionBtnClick()
{
    const QString role = _rolesDropdown->Caption();
    // Without a chosen role there is nothing to wait for.
    if (role.isEmpty())
        return;
    _waiting = true;
    emit Changed();
    emit OnWaitForConnectionStartEvent(role);
}

void RemoteConnectionView::OnBackBtnClick()
{
    // Only this way out emits the end event; an owner calling `CloseWaitConnectionPanel` is not
    // told.
    CloseWaitConnectionPanel();
    emit OnWaitForConnectionEndEvent();
}

} // namespace movra::classroom
