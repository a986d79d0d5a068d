/*
 * Turns raw server connections into admitted devices. A new connection is asked for a code; the
 * answer goes through Receive to Authorize, which refuses it, ignores it or adds a device to
 * _connectedDevices. That list decides whose further messages are passed on and who may be sent to
 * by DevicePtr. Channels must be added before broadcasting starts, and codes are accepted only
 * while _isWaitingForConnection is set. Forget takes a device off the list once the server reports
 * its connection closed.
 */
#include "classroom/admission/HostNetworkManager.h"

#include "classroom/discovery/Broadcaster.h"
#include "classroom/protocol/Constants.h"
#include "classroom/protocol/WireForm.h"
#include "classroom/transport/ServerBehavior.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra::classroom {

using core::Log;

namespace {

NetworkMessage Refusal(const QString& reason)
{
    return DeviceAuthorizationRequestMessage{AuthRequestType::NotifyError, reason};
}

NetworkMessage Welcome(bool isAdmin)
{
    using namespace Constants;
    NetworkMessage notice = DeviceAuthorizationRequestMessage{AuthRequestType::NotifySuccess, ""};
    // The admin right travels as a header, so the client learns it together with its admission.
    notice.Headers[ADMIN_HEADER_KEY] = isAdmin ? ADMIN_HEADER_VALUE_TRUE : ADMIN_HEADER_VALUE_FALSE;
    return notice;
}

} // namespace

HostNetworkManager::HostNetworkManager(Broadcaster& broadcaster, ServerBehavior& serverBehavior)
    : _broadcaster(broadcaster), _serverBehavior(serverBehavior)
{
    connect(&serverBehavior, &ServerBehavior::OnConnectionEvent, this, &HostNetworkManager::RequestCode);
    connect(&serverBehavior, &ServerBehavior::OnMessageReceiveEvent, this, &HostNetworkManager::Receive);
    connect(&serverBehavior, &ServerBehavior::OnDisconnectEvent, this, &HostNetworkManager::Forget);
    // A first attempt; without Wi-Fi it does nothing, and StartBroadcasting tries again.
    Serve();
}

void HostNetworkManager::AddChannel(const QString& role, bool isAdmin)
{
    if (std::ranges::count(_connectionChannels, role, &ConnectionChannel::Role) > 0)
        throw Error("Channel with role " + role + " already exists");
    // The channel joins the list first, because MakeCodeUnique counts codes in the list, this one
    // included.
    MakeCodeUnique(_connectionChannels.emplace_back(role, isAdmin));
}

QString HostNetworkManager::GetConnectionCodeForRole(const QString& role, bool update)
{
    const auto channel = std::ranges::find(_connectionChannels, role, &ConnectionChannel::Role);
    if (channel == _connectionChannels.end())
        throw Error("Role " + role + " does not exist.");
    if (update) {
        // The new code replaces the old one for later answers; devices already admitted are not
        // affected.
        channel->RegenrateCode();
        MakeCodeUnique(*channel);
    }
    return channel->ConnectionCode;
}

void HostNetworkManager::StartBroadcasting()
{
    // Checked before anything is started, so a throw leaves the state as it was.
    if (_connectionChannels.empty())
        throw Error("No connection channels for broadcasting");
    // Admission stays closed without a running server, since the broadcast would invite clients
    // that could not connect.
    if (!Serve())
        return;
    _broadcaster.StartBroadcasting();
    _isWaitingForConnection = true;
}

void HostNetworkManager::StopBroadcasting()
{
    _broadcaster.StopBroadcasting();
    _isWaitingForConnection = false;
}

bool HostNetworkManager::IsConnected() const
{
    return _serverBehavior.AnyConnections();
}

HostNetworkManager::Verdict HostNetworkManager::IsDeviceValid(const ConnectionDevice& device) const
{
    // Without a validator the default Verdict applies, which is valid.
    return ValidateDevice ? ValidateDevice(device) : Verdict{};
}

void HostNetworkManager::SendMessage(const NetworkMessage& message, const QString& role)
{
    for (const auto& device : _connectedDevices) {
        // Send writes the recipient into the message, so each device needs a clone of its own.
        if (role.isEmpty() || device->Role == role)
            Send(message.Clone(), device->InternalId);
    }
}

void HostNetworkManager::SendMessage(NetworkMessage message, const DevicePtr& device)
{
    // Compares the pointer and not just the id, so a DevicePtr kept from an ended connection is
    // turned down even if its id is in use again. The device must not be null.
    if (FindDevice(device->InternalId) != device)
        throw Error(QString("Device %1 is not registered.").arg(device->ToString()));
    Send(std::move(message), device->InternalId);
}

void HostNetworkManager::Disconnect(const DevicePtr& device)
{
    if (FindDevice(device->InternalId))
        _serverBehavior.Disconnect(device->InternalId);
}

void HostNetworkManager::RefuseAll(const QString& reason)
{
    // Set before the disconnects, so a device that comes back meanwhile is already refused.
    _refusal = reason;
    if (reason.isEmpty())
        return;
    // Walks a copy of the list, because a disconnect can lead to Forget, which erases from the
    // list and would invalidate the loop's iterators.
    for (const DevicePtr& device : std::vector(_connectedDevices))
        Disconnect(device);
}

bool HostNetworkManager::Serve()
{
    // Init runs only while the server is not initialized, so repeated calls are harmless to a
    // running one. The result is false when there is no address or Init did not succeed.
    if (!_serverBehavior.IsInitialized()) {
        if (const auto address = _broadcaster.GetWifiAddress())
            _serverBehavior.Init(*address);
    }
    return _serverBehavior.IsInitialized();
}

void HostNetworkManager::MakeCodeUnique(ConnectionChannel& channel)
{
    // The channel's own code counts as one, so a clash shows as two. If the teacher has 412 and
    // the student draws 412, the count is 2 and the student draws again; with 733 it is 1 and the
    // loop ends.
    while (std::ranges::count(_connectionChannels, channel.ConnectionCode, &ConnectionChannel::ConnectionCode) > 1)
        channel.RegenrateCode();
}

DevicePtr HostNetworkManager::FindDevice(int internalId) const
{
    const auto device = std::ranges::find(_connectedDevices, internalId, &ConnectionDevice::InternalId);
    return device == _connectedDevices.end() ? nullptr : *device;
}

void HostNetworkManager::Send(NetworkMessage message, int internalId)
{
    // There is no look-up in the device list here, which lets code requests, refusals and texts
    // reach connections that are not admitted.
    message.RecipientInternalId = internalId;
    _serverBehavior.SendMessage(std::move(message));
}

void HostNetworkManager::RequestCode(int internalId)
{
    Send(DeviceAuthorizationRequestMessage{AuthRequestType::SimpleRequest, "", ConnectionChannel::NUM_OF_DIGITS},
         internalId);
}

void HostNetworkManager::Receive(int internalId, const NetworkMessage& message)
{
    // Code answers and text requests are handled before the device look-up, so they work on a
    // connection without an admitted device. Anything else needs one and is otherwise dropped with
    // a warning.
    if (const auto* answer = message.As<DeviceAuthorizationResponseMessage>())
        Authorize(internalId, *answer);
    else if (const auto* request = message.As<LocalizationSettingsRequestMessage>())
        SendTexts(internalId, *request);
    else if (const auto device = FindDevice(internalId))
        emit OnMessageReceiveEvent(device, message);
    else
        Log::PrintWarning(
            QString("Dropped a %1: No registered devices with internal ID %2").arg(ClassName(message)).arg(internalId),
            core::MessageTag::Connection);
}

void HostNetworkManager::Authorize(int internalId, const DeviceAuthorizationResponseMessage& answer)
{
    // A device is known by its connection or by its own DeviceID, so a second connection with the
    // same DeviceID is not admitted while the first is listed. Such answers, and those that come
    // while admission is closed, get no reply.
    const bool known = FindDevice(internalId)
                       || std::ranges::count(_connectedDevices, answer.DeviceID, &ConnectionDevice::DeviceID) > 0;
    if (!_isWaitingForConnection || known)
        return;
    // Comes before the code is compared, so the reply does not reveal whether the code was right.
    if (!_refusal.isEmpty())
        return Send(Refusal(_refusal), internalId);

    const auto channel = std::ranges::find(_connectionChannels, answer.Code, &ConnectionChannel::ConnectionCode);
    if (channel == _connectionChannels.end())
        return Send(Refusal("Неверный код"), internalId);

    const auto device = std::make_shared<ConnectionDevice>(internalId, answer.DeviceID, answer.Username,
                                                           answer.DeviceName, channel->Role);
    // The validator sees a complete device, role included, that is not yet in the list; on refusal
    // the object is simply released.
    if (const Verdict verdict = IsDeviceValid(*device); !verdict.Valid)
        return Send(Refusal(verdict.Error), internalId);

    // Copied before the signal: a listener that adds a channel could reallocate the vector and
    // leave the iterator dangling.
    const bool isAdmin = channel->IsAdmin;
    // Listed before the signal, so listeners can already send to the device through the checked
    // SendMessage. What they send directly goes out ahead of the welcome.
    _connectedDevices.push_back(device);
    emit OnConnectedEvent(device);
    Log::Print("Added device " + device->ToString());
    Send(Welcome(isAdmin), internalId);
}

void HostNetworkManager::SendTexts(int internalId, const LocalizationSettingsRequestMessage& request)
{
    // Anyone may ask for any id, so a missing text says nothing about the host's own files.
    LocalizationSettingsResponseMessage response;
    for (const int id : request.LabelIDs)
        response.LabelValues[id] = core::TextFieldData::FindText(id).value_or("#text");
    Send(response, internalId);
}

void HostNetworkManager::Forget(int internalId)
{
    // A connection that was never admitted has no device, so its end raises no signal. The local
    // pointer keeps the device alive for the listeners after it is erased.
    if (const auto device = FindDevice(internalId)) {
        std::erase(_connectedDevices, device);
        emit OnDisconnectEvent(device);
    }
}

} // namespace movra::classroom
