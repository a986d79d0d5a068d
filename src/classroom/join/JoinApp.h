#pragma once

#include "classroom/join/InitialView.h"
#include "classroom/join/NameInputView.h"
#include "classroom/join/StudentQuestionView.h"
#include "classroom/join/StudentsResultView.h"
#include "classroom/protocol/NetworkMessage.h"
#include "classroom/remote/TeacherQuestionView.h"
#include "platform/runtime/CallbackList.h"

#include <QUuid>

namespace movra {
class IDevice;
}

namespace movra::classroom {

/// Leads a device from finding the host through code and name to the questions and results, and back when the host
/// goes.
class JoinApp : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(JoinAppBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::classroom::InitialView* initialView MEMBER _initialView)
    Q_PROPERTY(movra::classroom::CodeInputView* codeView MEMBER _codeView)
    Q_PROPERTY(movra::classroom::NameInputView* nameView MEMBER _nameView)
    Q_PROPERTY(movra::classroom::StudentQuestionView* questionView MEMBER _questionView)
    Q_PROPERTY(movra::classroom::StudentsResultView* resultView MEMBER _resultView)
    Q_PROPERTY(movra::classroom::TeacherQuestionView* teacherView MEMBER _teacherView)

public:
    /// Binds what JoinApp.qml needs of this folder. `ILocalNetwork` comes from the process.
    static void BindServices(Context& context);

    void Inject(ClientNetworkManager& network, IDevice& device);

protected:
    void Awake() override;

private:
    void Show(const Widget* screen);
    void Wait(bool joined);
    void Leave();

    void SendCode(const QString& code);
    void SendName(const QString& name);
    void SendAnswer(const QString& questionText, int id, float secondsSpent);

    void Receive(const NetworkMessage& message);
    void CodeAnswered(const DeviceAuthorizationRequestMessage& answer, bool isAdmin);
    void NameAnswered(NameChangeResposeType answer);
    void ReceiveAsStudent(const NetworkMessage& message);
    void ReceiveAsTeacher(const NetworkMessage& message);

    ClientNetworkManager* _network = nullptr;
    IDevice* _device = nullptr;
    InitialView* _initialView = nullptr;
    CodeInputView* _codeView = nullptr;
    NameInputView* _nameView = nullptr;
    StudentQuestionView* _questionView = nullptr;
    StudentsResultView* _resultView = nullptr;
    TeacherQuestionView* _teacherView = nullptr;

    /// New for each run, so that several can join from one machine, and a restarted one need not wait for its old self
    /// to time out.
    const QString _deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool _isTeacher = false;
    int _studentCount = 0;
    /// Unlocks the screen when no reply comes: a packet may be lost, and a host that admits nobody keeps silent.
    Registration _replyTimeout;
};

} // namespace movra::classroom
