#pragma once

#include "classroom/admission/ConnectionChannel.h"
#include "classroom/admission/ConnectionDevice.h"
#include "classroom/protocol/NetworkMessage.h"

#include <QObject>

#include <functional>

namespace movra::classroom {

class Broadcaster;
class ServerBehavior;

/// Admits the devices that know a role's code, keeps their list and routes their messages.
class HostNetworkManager : public QObject
{
    Q_OBJECT

public:
    struct Verdict
    {
        bool Valid = true;
        QString Error = "";
    };
    using DeviceValidator = std::function<Verdict(const ConnectionDevice&)>;

    /// Starts to serve when there is Wi-Fi.
    HostNetworkManager(Broadcaster& broadcaster, ServerBehavior& serverBehavior);

    /// Throws when the role has a channel already.
    void AddChannel(const QString& role, bool isAdmin);
    /// With `update`, a new code is drawn first. Throws when the role has no channel.
    QString GetConnectionCodeForRole(const QString& role, bool update);

    /// Opens admission, unless there is no Wi-Fi or the port is taken. Throws when there is no channel.
    void StartBroadcasting();
    /// Closes admission. The admitted devices stay.
    void StopBroadcasting();
    bool IsWaitingForConnection() const { return _isWaitingForConnection; }

    bool IsConnected() const;
    /// In the order of admission.
    const std::vector<DevicePtr>& ConnectedDevices() const { return _connectedDevices; }
    Verdict IsDeviceValid(const ConnectionDevice& device) const;

    /// A clone to each device of the role; an empty role means all.
    void SendMessage(const NetworkMessage& message, const QString& role);
    /// The message itself, headers included. Throws when the device is not admitted.
    void SendMessage(NetworkMessage message, const DevicePtr& device);
    void Disconnect(const DevicePtr& device);
    /// With a reason, lets the admitted devices go and refuses every device that gives a code, right or wrong, with
    /// that reason, for as long as it is set; an empty one admits again.
    void RefuseAll(const QString& reason);

    /// A further check before a device is admitted.
    DeviceValidator ValidateDevice;

signals:
    void OnConnectedEvent(const movra::classroom::DevicePtr& device);
    void OnDisconnectEvent(const movra::classroom::DevicePtr& device);
    /// Every message of an admitted device but code answers and text requests.
    void OnMessageReceiveEvent(const movra::classroom::DevicePtr& device,
                               const movra::classroom::NetworkMessage& message);

private:
    bool Serve();
    void MakeCodeUnique(ConnectionChannel& channel);
    DevicePtr FindDevice(int internalId) const;
    void Send(NetworkMessage message, int internalId);

    void RequestCode(int internalId);
    void Receive(int internalId, const NetworkMessage& message);
    void Authorize(int internalId, const DeviceAuthorizationResponseMessage& answer);
    void SendTexts(int internalId, const LocalizationSettingsRequestMessage& request);
    void Forget(int internalId);

    Broadcaster& _broadcaster;
    ServerBehavior& _serverBehavior;
    bool _isWaitingForConnection = false;
    std::vector<ConnectionChannel> _connectionChannels;
    std::vector<DevicePtr> _connectedDevices;
    QString _refusal;
};

} // namespace movra::classroom
