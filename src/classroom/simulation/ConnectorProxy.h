#pragma once

#include "classroom/admission/IConnector.h"

namespace movra::classroom {

/// Admission for the simulated classroom: a fixed code, and no network.
class ConnectorProxy : public IConnector
{
public:
    void EnableNewConnections() override;
    void DisableNewConnections() override;
    QString GetStudentCode(bool update) override;
    QString GetTeacherCode(bool update) override;
    void Disconnect(const DevicePtr& device) override;

    void ConnectNewStudent();
};

/// A device that exists only in the host's lists.
DevicePtr MakeSimulatedDevice(const QString& username, const QString& deviceName = "3");

} // namespace movra::classroom
