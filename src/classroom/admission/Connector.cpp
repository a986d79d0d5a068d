/*
 * Puts classroom rules on top of HostNetworkManager: two roles, unique names and the moment a
 * device counts as validated. Calls pass down to the manager, and its signals come back through
 * Admitted and Receive or are forwarded. A teacher is validated on admission, a student after a
 * successful name change. Codes can be asked for, and admission opened, once CreateRoles has added
 * the channels; before that the manager throws.
 */
#include "classroom/admission/Connector.h"

#include "classroom/admission/TextIds.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"

#include <algorithm>

namespace movra::classroom {

using core::TextFieldData;

Connector::Connector(HostNetworkManager& networkManager) : _networkManager(networkManager)
{
    connect(&networkManager, &HostNetworkManager::OnConnectedEvent, this, &Connector::Admitted);
    // Signal to signal: the device has already left the manager's list when listeners hear of it.
    connect(&networkManager, &HostNetworkManager::OnDisconnectEvent, this, &Connector::OnDisconnectEvent);
    connect(&networkManager, &HostNetworkManager::OnMessageReceiveEvent, this, &Connector::Receive);
    Spawn(this, CreateRoles());
}

void Connector::EnableNewConnections()
{
    _networkManager.StartBroadcasting();
}

void Connector::DisableNewConnections()
{
    _networkManager.StopBroadcasting();
}

QString Connector::GetStudentCode(bool update)
{
    return _networkManager.GetConnectionCodeForRole(STUDENT_ROLE(), update);
}

QString Connector::GetTeacherCode(bool update)
{
    return _networkManager.GetConnectionCodeForRole(TEACHER_ROLE(), update);
}

void Connector::Disconnect(const DevicePtr& device)
{
    _networkManager.Disconnect(device);
}

const std::vector<DevicePtr>& Connector::GetAllConnectedDevices() const
{
    return _networkManager.ConnectedDevices();
}

void Connector::SetValidateDevice(HostNetworkManager::DeviceValidator validator)
{
    _networkManager.ValidateDevice = std::move(validator);
}

void Connector::SendMessage(const NetworkMessage& message)
{
    if (_networkManager.IsConnected())
        _networkManager.SendMessage(message, QString());
}

void Connector::SendMessage(NetworkMessage message, const DevicePtr& device)
{
    // With no connection at all the message is dropped, so the manager's check for an admitted
    // device, and its throw, are not reached.
    if (_networkManager.IsConnected())
        _networkManager.SendMessage(std::move(message), device);
}

Task<> Connector::CreateRoles()
{
    // The role's text is the key of its channel, so it is read after the texts are loaded; a
    // fallback name stored earlier might not match later look-ups.
    while (!TextFieldData::IsDataLoaded())
        co_await NextFrame();
    _networkManager.AddChannel(TEACHER_ROLE(), true);
    _networkManager.AddChannel(STUDENT_ROLE(), false);
}

void Connector::Admitted(const DevicePtr& device)
{
    if (device->Role == TEACHER_ROLE()) {
        // The teacher takes the role's text as a name, which also stops a student from taking that
        // name in ChangeName.
        device->Username = device->Role;
        emit OnValidatedConnection(device);
    }
    emit OnConnectionEvent(device);
}

void Connector::Receive(const DevicePtr& sender, const NetworkMessage& message)
{
    // The name is changed before the signals go out, so their listeners already see the new one.
    if (const auto* request = message.As<NameChangeRequestMessage>())
        ChangeName(sender, request->NewName);
    emit OnMessageReceiveEvent(message);
    emit OnSenderMessageReceiveEvent(sender, message);
}

void Connector::ChangeName(const DevicePtr& sender, const QString& newName)
{
    // The sender is left out, so asking again for its own name succeeds. If A is "Anna", B asking
    // for "Anna" is turned down, while "anna" passes because the comparison is case-sensitive.
    const bool taken = std::ranges::any_of(GetAllConnectedDevices(), [&](const DevicePtr& device) {
        return device != sender && device->Username == newName;
    });
    if (taken) {
        const QString reason = TextFieldData::GetText(TextId::NameTaken);
        SendMessage(NameChangeResponseMessage{NameChangeResposeType::AlreadyExists, reason}, sender);
        return;
    }
    sender->Username = newName;
    // The answer is sent before the signal, ahead of anything that a directly connected listener
    // sends to the device.
    SendMessage(NameChangeResponseMessage{NameChangeResposeType::Success, ""}, sender);
    if (sender->Role != TEACHER_ROLE())
        emit OnValidatedConnection(sender);
}

} // namespace movra::classroom
