/*
 * Passes the connection settings both ways between the quiz communicator and the teacher's device.
 * Changes signalled by the communicator are sent out, and settings received from the teacher are
 * written into it. It keeps no copy of its own: each message is built from the communicator's
 * current values.
 */
#include "classroom/messaging/LoginController.h"

#include "classroom/admission/Connector.h"
#include "classroom/flow/QuizOnlineCommunicator.h"
#include "classroom/messaging/StudentConnector.h"

namespace movra::classroom {

LoginController::LoginController(Connector& connector, QuizOnlineCommunicator& quizCommunicator,
                                 StudentConnector& studentConnector)
    : _quizCommunicator(quizCommunicator), _studentConnector(studentConnector)
{
    // Only the changed part is filled in; the receiver takes an empty part as no change.
    const auto sendWifi = [this] { Send({.WifiModel = Wifi()}); };
    // A newly joined teacher gets both parts at once. StudentConnector sets its teacher before it
    // emits this, or the message would be dropped.
    connect(&studentConnector, &StudentConnector::OnTeacherConnectEvent, this, [this] { Send({Wifi(), Timer()}); });
    connect(&quizCommunicator, &QuizOnlineCommunicator::OnNetworkInfoChange, this, sendWifi);
    connect(&quizCommunicator, &QuizOnlineCommunicator::OnNetworkInfoSaveChange, this, sendWifi);
    connect(&quizCommunicator, &QuizOnlineCommunicator::OnTimerChange, this, [this] { Send({.TimerModel = Timer()}); });
    connect(&connector, &Connector::OnSenderMessageReceiveEvent, this, &LoginController::Receive);
}

SaveWifiViewModel LoginController::Wifi() const
{
    return {_quizCommunicator.GetNetworkLogin(), _quizCommunicator.GetNetworkPassword(),
            _quizCommunicator.GetNetworkSaveMode()};
}

TimerModel LoginController::Timer() const
{
    return TimerModel::FromSeconds(_quizCommunicator.GetTimerSeconds());
}

void LoginController::Send(const ConnectionSettingsMessage& settings)
{
    _studentConnector.SendToTeacher(settings);
}

void LoginController::Receive(const DevicePtr& sender, const NetworkMessage& message)
{
    const auto* settings = message.As<ConnectionSettingsMessage>();
    // Other kinds of message give null here, and settings from a student's device are ignored.
    if (!settings || !_studentConnector.IsTeacher(sender))
        return;
    if (const auto& wifi = settings->WifiModel) {
        _quizCommunicator.SetNetworkInfo(wifi->Name, wifi->Password);
        _quizCommunicator.SetNetworkSaveMode(wifi->Save);
    }
    if (settings->TimerModel)
        _quizCommunicator.SetTimer(settings->TimerModel->TotalSeconds());
}

} // namespace movra::classroom
