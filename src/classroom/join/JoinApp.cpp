/*
 * Runs a student's or a teacher's device: it shows one screen at a time, sends what the user
 * enters, and lets the host's messages decide what comes next. A device joins by code; success
 * makes it a teacher, who waits for the quiz, or a student, who first gives a name. From then on
 * the role picks the handler for the quiz messages. Leaving or losing the connection resets the
 * role, the student count and the timeout, and starts the search again.
 */
#include "classroom/join/JoinApp.h"

#include "classroom/discovery/ServerReceiver.h"
#include "classroom/model/Durations.h"
#include "classroom/protocol/Constants.h"
#include "classroom/transport/ClientBehavior.h"
#include "classroom/transport/ClientNetworkManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/system/IDevice.h"

namespace movra::classroom {

namespace {

constexpr Duration REPLY_TIMEOUT = 4s;

// The role travels in a header of the host's notice, not in its body; a missing header means a
// student.
bool IsAdmin(const NetworkMessage& notice)
{
    const auto header = notice.Headers.find(Constants::ADMIN_HEADER_KEY);
    return header != notice.Headers.end() && header->second == Constants::ADMIN_HEADER_VALUE_TRUE;
}

} // namespace

void JoinApp::BindServices(Context& context)
{
    context.Bind<ServerReceiver>();
    context.Bind<ClientBehavior>();
    context.Bind<ClientNetworkManager>();
}

void JoinApp::Inject(ClientNetworkManager& network, IDevice& device)
{
    _network = &network;
    _device = &device;
}

void JoinApp::Awake()
{
    connect(_network, &ClientNetworkManager::OnMessageReceiveEvent, this, &JoinApp::Receive);
    connect(_network, &ClientNetworkManager::OnDisconnectEvent, this, &JoinApp::Leave);

    connect(_codeView, &CodeInputView::OnButtonClickEvent, this, &JoinApp::SendCode);
    connect(_nameView, &NameInputView::OnNameInputButtonClickEvent, this, &JoinApp::SendName);
    connect(_questionView, &StudentQuestionView::OnOptionSelectEvent, this, &JoinApp::SendAnswer);
    connect(_questionView, &StudentQuestionView::OnDisconnectButtonClick, this, &JoinApp::Leave);
    connect(_resultView, &StudentsResultView::OnDisconnectButtonClickEvent, this, &JoinApp::Leave);

    using Remote = TeacherQuestionView;
    connect(_teacherView, &Remote::OnDisconnectConfirm, this, &JoinApp::Leave);
    // The teacher's buttons just send a request. This screen changes when the host's own messages
    // come back.
    connect(_teacherView, &Remote::OnNextQuestionButtonClick, this,
            [this] { _network->SendMessage(QuizStateMessage{QuizState::NextQuestion}); });
    connect(_teacherView, &Remote::OnFinishButtonClick, this,
            [this] { _network->SendMessage(QuizStateMessage{QuizState::Finish}); });
}

// Hiding the waiting screen also ends its search for a host, through InitialView::OnDisable.
void JoinApp::Show(const Widget* screen)
{
    for (Widget* view :
         std::initializer_list<Widget*>{_initialView, _codeView, _nameView, _questionView, _resultView, _teacherView})
        view->setVisible(view == screen);
}

void JoinApp::Wait(bool joined)
{
    _initialView->SetJoined(joined);
    Show(_initialView);
}

void JoinApp::Leave()
{
    _network->Disconnect();
    _replyTimeout.reset();
    // The role must not outlive the connection, or the next host's messages would go to the
    // teacher's handler.
    _isTeacher = false;
    _studentCount = 0;
    Wait(false);
    _network->LookForConnection(); // the waiting screen may have been up already
}

void JoinApp::SendCode(const QString& code)
{
    _network->SendMessage(DeviceAuthorizationResponseMessage{_deviceId, "", _device->Name(), code});
    // Without an answer in 4 seconds the code screen is unlocked for another try. Here `true` does
    // not mean admitted: it just leaves out the refusal message.
    _replyTimeout =
        FrameLoop::Instance().After(REPLY_TIMEOUT, Clock::Real, [this] { _codeView->SetInputCorrectState(true); });
}

void JoinApp::SendName(const QString& name)
{
    _network->SendMessage(NameChangeRequestMessage{name});
    _replyTimeout =
        FrameLoop::Instance().After(REPLY_TIMEOUT, Clock::Real, [this] { _nameView->SetReadyStatus(false); });
}

void JoinApp::SendAnswer(const QString& questionText, int id, float secondsSpent)
{
    _network->SendMessage(QuizAnswerMessage{questionText, id, secondsSpent});
    // Locked right after sending, so that a second tap does not send another answer.
    _questionView->EnableAnswer(false);
}

void JoinApp::Receive(const NetworkMessage& message)
{
    // The replies to code and name come before the split by role, because the role is not known
    // until the code is accepted.
    if (const auto* notice = message.As<DeviceAuthorizationRequestMessage>())
        CodeAnswered(*notice, IsAdmin(message));
    else if (const auto* response = message.As<NameChangeResponseMessage>())
        NameAnswered(response->ResponseType);
    else if (_isTeacher)
        ReceiveAsTeacher(message);
    else
        ReceiveAsStudent(message);
}

void JoinApp::CodeAnswered(const DeviceAuthorizationRequestMessage& answer, bool isAdmin)
{
    // This is the host asking for a code, which the waiting screen handles. It is no outcome, so
    // it must neither unlock the code screen nor end the timeout.
    if (answer.RequestType == AuthRequestType::SimpleRequest)
        return;
    _replyTimeout.reset();
    const bool admitted = answer.RequestType == AuthRequestType::NotifySuccess;
    _codeView->SetInputCorrectState(admitted, answer.Message);
    if (!admitted)
        return;
    _isTeacher = isAdmin;
    if (isAdmin)
        Wait(true);
    else
        Show(_nameView);
}

void JoinApp::NameAnswered(NameChangeResposeType answer)
{
    _replyTimeout.reset();
    if (answer == NameChangeResposeType::Success)
        _nameView->SetReadyStatus(true);
    else
        _nameView->SetIncorrectMessage();
}

void JoinApp::ReceiveAsStudent(const NetworkMessage& message)
{
    // The waiting screen covers the countdown, until the first question replaces it.
    if (message.As<StartCountDownMessage>()) {
        Wait(true);
    } else if (const auto* question = message.As<QuizQuestionMessage>()) {
        Show(_questionView);
        _questionView->SetQuestion(question->QuestionText, question->AnswerOptions);
        _questionView->SetCounter(question->Index, question->Total);
    } else if (const auto* correct = message.As<QuizCorrectQuestionMessage>()) {
        _questionView->ShowCorrectAnswer(correct->CorrectAnswerId);
        // Students who have not answered by now lose the chance to.
        _questionView->EnableAnswer(false);
    } else if (const auto* results = message.As<QuizResultsMessage>()) {
        Show(_resultView);
        _resultView->SetResults(results->Score, WholeSeconds(results->TotalTimeSpent));
    }
}

void JoinApp::ReceiveAsTeacher(const NetworkMessage& message)
{
    // The quiz data brings up the teacher's screen. The question, participant and answer messages
    // below update it without showing it, so the data has to come first.
    if (const auto* quiz = message.As<QuizDataMessage>()) {
        Show(_teacherView);
        _teacherView->SetQuestions(quiz->Questions);
    } else if (const auto* question = message.As<QuizQuestionMessage>()) {
        // The host counts questions from 1 and the list from 0: index 3 selects entry 2, while 0
        // or less gives -1.
        _teacherView->SetActiveQuestion(std::max(question->Index, 0) - 1);
        // A new question starts with nobody having answered, out of the total last reported.
        _teacherView->UpdateAnsweredStudents({}, _studentCount);
        _teacherView->ResetTimer();
        _teacherView->PlayTimer();
    } else if (const auto* participants = message.As<QuizParticipantsMessage>()) {
        // Kept so that the next question can show the total before a new participants message
        // arrives.
        _studentCount = participants->Total;
        _teacherView->UpdateAnsweredStudents(participants->AnsweredNames, _studentCount);
    } else if (message.As<QuizCorrectQuestionMessage>()) {
        _teacherView->PauseTimer();
    } else if (message.As<QuizQuestionResultsMessage>() || message.As<QuizTotalStudentResultsMessage>()) {
        Wait(true);
    }
}

} // namespace movra::classroom
