#pragma once

#include "classroom/admission/ConnectionDevice.h"
#include "classroom/protocol/NetworkMessage.h"

#include <QObject>

namespace movra::classroom {

/// Admission as the quiz sees it, whether the classroom is real or simulated.
class IConnector : public QObject
{
    Q_OBJECT

public:
    virtual void EnableNewConnections() = 0;
    virtual void DisableNewConnections() = 0;
    /// With `update`, a new code is drawn first.
    virtual QString GetStudentCode(bool update) = 0;
    virtual QString GetTeacherCode(bool update) = 0;
    virtual void Disconnect(const DevicePtr& device) = 0;

signals:
    /// A device is ready for the quiz: the teacher's once, on admission; a student's each time it is given a name.
    void OnValidatedConnection(const movra::classroom::DevicePtr& device);
    void OnDisconnectEvent(const movra::classroom::DevicePtr& device);
    void OnMessageReceiveEvent(const movra::classroom::NetworkMessage& message);
};

} // namespace movra::classroom
