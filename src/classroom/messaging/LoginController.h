#pragma once

#include "classroom/admission/ConnectionDevice.h"
#include "classroom/protocol/NetworkMessage.h"

#include <QObject>

namespace movra::classroom {

class Connector;
class QuizOnlineCommunicator;
class StudentConnector;

/// Keeps the Wi-Fi details and the answer time equal in the lobby and on the teacher's device.
class LoginController : public QObject
{
public:
    LoginController(Connector& connector, QuizOnlineCommunicator& quizCommunicator, StudentConnector& studentConnector);

private:
    SaveWifiViewModel Wifi() const;
    TimerModel Timer() const;
    void Send(const ConnectionSettingsMessage& settings);
    void Receive(const DevicePtr& sender, const NetworkMessage& message);

    QuizOnlineCommunicator& _quizCommunicator;
    StudentConnector& _studentConnector;
};

} // namespace movra::classroom
