#pragma once

#include "classroom/admission/HostNetworkManager.h"
#include "classroom/admission/IConnector.h"
#include "platform/runtime/Task.h"

namespace movra::classroom {

/// The host's classroom: a teacher role and a student role, and a unique name for every device.
class Connector : public IConnector
{
    Q_OBJECT

public:
    /// The roles are made as soon as the interface texts are loaded.
    explicit Connector(HostNetworkManager& networkManager);

    void EnableNewConnections() override;
    void DisableNewConnections() override;
    QString GetStudentCode(bool update) override;
    QString GetTeacherCode(bool update) override;
    void Disconnect(const DevicePtr& device) override;

    const std::vector<DevicePtr>& GetAllConnectedDevices() const;
    void SetValidateDevice(HostNetworkManager::DeviceValidator validator);
    /// See HostNetworkManager::RefuseAll.
    void RefuseAll(const QString& reason) { _networkManager.RefuseAll(reason); }

    /// A clone to every admitted device.
    void SendMessage(const NetworkMessage& message);
    /// Throws when the device is not admitted.
    void SendMessage(NetworkMessage message, const DevicePtr& device);

signals:
    void OnConnectionEvent(const movra::classroom::DevicePtr& device);
    /// Follows each `OnMessageReceiveEvent`.
    void OnSenderMessageReceiveEvent(const movra::classroom::DevicePtr& sender,
                                     const movra::classroom::NetworkMessage& message);

private:
    Task<> CreateRoles();
    void Admitted(const DevicePtr& device);
    void Receive(const DevicePtr& sender, const NetworkMessage& message);
    void ChangeName(const DevicePtr& sender, const QString& newName);

    HostNetworkManager& _networkManager;
};

} // namespace movra::classroom
