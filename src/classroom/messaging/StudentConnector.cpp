/*
 * Stands between the connector, which knows devices, and the quiz communicator, which runs the
 * quiz. Validated devices become students or the one teacher, and their messages become answer
 * signals or calls to the communicator. The communicator's signals go out as messages to the class
 * or to the teacher alone. The current question, the answering flag and the list of those who have
 * answered decide together whether an answer counts, so they change together as the quiz moves on.
 */
#include "classroom/messaging/StudentConnector.h"

#include "classroom/admission/Connector.h"
#include "classroom/admission/TextIds.h"
#include "classroom/flow/QuizOnlineCommunicator.h"
#include "classroom/messaging/QuizMessages.h"
#include "classroom/model/Durations.h"
#include "classroom/protocol/WireForm.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra::classroom {

using core::Log;
using core::TextFieldData;

StudentConnector::StudentConnector(QuizOnlineCommunicator& quizCommunicator, Connector& connector)
    : _quizCommunicator(quizCommunicator), _connector(connector)
{
    using Quiz = QuizOnlineCommunicator;
    connect(&quizCommunicator, &Quiz::OnLobbyBegin, this, [this] { _connector.EnableNewConnections(); });
    connect(&quizCommunicator, &Quiz::OnLobbyComplete, this, [this] { _connector.DisableNewConnections(); });
    connect(&quizCommunicator, &Quiz::OnCountDownBegin, this, &StudentConnector::CountDownBegun);
    connect(&quizCommunicator, &Quiz::OnTestBegin, this, &StudentConnector::TestBegun);
    connect(&quizCommunicator, &Quiz::OnNewQuestionAsk, this, &StudentConnector::NewQestionAsked);
    connect(&quizCommunicator, &Quiz::OnCorrectAnswerShow, this, &StudentConnector::CorrectAnswerShown);
    connect(&quizCommunicator, &Quiz::OnTestComplete, this, &StudentConnector::TestCompleted);

    connect(&connector, &Connector::OnValidatedConnection, this, &StudentConnector::DeviceValidated);
    connect(&connector, &Connector::OnDisconnectEvent, this, &StudentConnector::DeviceGone);
    connect(&connector, &Connector::OnSenderMessageReceiveEvent, this, &StudentConnector::Receive);
    // The function holds this object, so the destructor has to take it back.
    connector.SetValidateDevice([this](const ConnectionDevice& device) { return IsDeviceValid(device); });
}

StudentConnector::~StudentConnector()
{
    // Comes first, so that the disconnections below no longer reach DeviceGone and emit nothing.
    _connector.disconnect(this);
    _connector.SetValidateDevice({});
    // The virtual calls inside still reach this class, since its own destructor is running.
    DisconnectAll();
}

void StudentConnector::DisconnectStudent(StudentPtr student)
{
    // Ignores a student who has already left. The list itself changes only in DeviceGone, when the
    // connector reports the device gone.
    if (std::ranges::count(_connectedStudents, student->id, &Student::id) > 0)
        _connector.Disconnect(student->Device);
}

void StudentConnector::DisconnectTeacher(TeacherPtr teacher)
{
    if (teacher && teacher == _teacher)
        _connector.Disconnect(teacher->Device);
}

HostNetworkManager::Verdict StudentConnector::IsDeviceValid(const ConnectionDevice& device) const
{
    // Only the teacher's role is limited; any number of students may join.
    if (_teacher && device.Role == TEACHER_ROLE())
        return {false, TextFieldData::GetText(TextId::TeacherAlreadyJoined)};
    return {};
}

void StudentConnector::SendToTeacher(const NetworkMessage& message)
{
    if (!_teacher)
        return;
    try {
        // A failed send ends here as a warning, so the quiz goes on without the teacher's device.
        _connector.SendMessage(message.Clone(), _teacher->Device);
    } catch (const Error& error) {
        Log::PrintWarning("The teacher's device was not sent a " + ClassName(message) + ": " + error.Message());
    }
}

StudentPtr StudentConnector::FindStudent(const DevicePtr& device) const
{
    const auto student = std::ranges::find(_connectedStudents, device, &Student::Device);
    return student == _connectedStudents.end() ? nullptr : *student;
}

void StudentConnector::SendToClass(const NetworkMessage& message)
{
    for (const auto& student : _connectedStudents)
        _connector.SendMessage(message.Clone(), student->Device);
    SendToTeacher(message);
}

void StudentConnector::SendLobbyUpdate()
{
    // Says only whether there is at least one student, not how many.
    SendToTeacher(LobbyStateMessage{!_connectedStudents.empty()});
}

Task<> StudentConnector::SendDelayedLobyyUpdate()
{
    co_await Delay(5s);
    // The state is read after the wait, so it covers students who joined or left meanwhile. If the
    // teacher has gone by then, nothing is sent.
    SendLobbyUpdate();
}

void StudentConnector::DeviceValidated(const DevicePtr& device)
{
    if (device->Role == TEACHER_ROLE()) {
        SetTeacher(device);
    } else if (const auto known = FindStudent(device)) {
        // A known device that is validated again keeps its student and its place in the list.
        emit OnStudentUpdate(known);
    } else {
        const auto student = std::make_shared<Student>(device);
        // Added before the signal, so that listeners already find the student in
        // ConnectedStudents.
        _connectedStudents.push_back(student);
        emit OnStudentConnect(student);
        SendLobbyUpdate();
    }
}

void StudentConnector::SetTeacher(const DevicePtr& device)
{
    // Keeps the first teacher even if a second device with that role gets this far.
    if (_teacher)
        return;
    const auto teacher = std::make_shared<Teacher>(TextFieldData::GetText(TextId::TeacherName), device);
    // Must be set before the signals: LoginController answers the first one through SendToTeacher,
    // which does nothing without a teacher.
    _teacher = teacher;
    emit OnTeacherConnectEvent(device);
    emit OnTeacherConnect(teacher);
    Spawn(this, SendDelayedLobyyUpdate());
}

void StudentConnector::DeviceGone(const DevicePtr& device)
{
    if (IsTeacher(device)) {
        // The member is cleared before the signal, so listeners see no teacher, while the argument
        // keeps the old one alive for them.
        emit OnTeacherDisconnect(std::exchange(_teacher, nullptr));
    } else if (const auto student = FindStudent(device)) {
        std::erase(_connectedStudents, student);
        emit OnStudentDisconect(student);
        SendLobbyUpdate();
    }
}

void StudentConnector::Receive(const DevicePtr& sender, const NetworkMessage& message)
{
    // Answers count only from connected students, and the commands further down only from the
    // teacher. Messages from other devices have no effect.
    if (const auto* answer = message.As<QuizAnswerMessage>()) {
        if (const auto student = FindStudent(sender))
            Answered(student, *answer);
    }
    if (!IsTeacher(sender))
        return;
    if (const auto* command = message.As<QuizStateMessage>())
        Obey(command->QuizState);
    else if (const auto* request = message.As<SendEmailMessage>())
        _quizCommunicator.SendEmail(request->Name, request->Email);
}

void StudentConnector::Answered(const StudentPtr& student, const QuizAnswerMessage& answer)
{
    // The flag is tested first because there may be no current question while it is false. The
    // text rules out a late answer to an earlier question, and the list a second answer from the
    // same student.
    if (!_isAnswering || answer.QuestionText != _currentQuestion->questionText
        || std::ranges::count(_answeredStudents, student) > 0)
        return;
    _answeredStudents.push_back(student);
    emit OnStudentAnswer(student, {_currentQuestion, answer.AnswerId, WholeSeconds(answer.TimeSpent)});

    // Counted with this answer included: the third answer in a class of five reports 3 of 5 and
    // three names, in the order of answering.
    QuizParticipantsMessage participants{static_cast<int>(_answeredStudents.size()),
                                         static_cast<int>(_connectedStudents.size())};
    for (const auto& answered : _answeredStudents)
        participants.AnsweredNames.push_back(answered->Name());
    SendToTeacher(participants);
}

void StudentConnector::Obey(QuizState command)
{
    // Only passes the command on; the state here changes when the communicator's own signals
    // arrive.
    switch (command) {
    case QuizState::Start:
        return _quizCommunicator.CompleteLobby();
    case QuizState::NextQuestion:
        return _quizCommunicator.SkipQuestion();
    case QuizState::Finish:
        return _quizCommunicator.CompleteTest();
    }
}

void StudentConnector::CountDownBegun(double seconds)
{
    SendToClass(StartCountDownMessage{static_cast<float>(seconds)});
    for (const auto& device : _connector.GetAllConnectedDevices()) {
        // Devices that belong to no student get the start as a state message too.
        if (!FindStudent(device))
            _connector.SendMessage(QuizStateMessage{QuizState::Start}, device);
    }
}

void StudentConnector::TestBegun(const QuizDataPtr& data)
{
    // Null leaves the former quiz in place, so the pointer, which begins with an empty quiz, can
    // be used unchecked elsewhere.
    if (!data) {
        Log::PrintError("Quizdata is null");
        return;
    }
    _quizData = data;
    SendToTeacher(MakeQuizDataMessage(*data));
}

void StudentConnector::NewQestionAsked(const ExercisePtr& question)
{
    // All three are reset before the question goes out, so that the first answer to it is judged
    // by the new state.
    _answeredStudents.clear();
    _currentQuestion = question;
    _isAnswering = true;
    SendToClass(MakeQuestionMessage(*_quizData, question, _quizCommunicator.GetAnswerColors()));
}

void StudentConnector::CorrectAnswerShown()
{
    // The test counts no answer from now on, so the teacher's device must not count one either.
    _isAnswering = false;
    // Needs a current question, so this has to come after a question was asked and before the test
    // completes.
    SendToClass(QuizCorrectQuestionMessage{_currentQuestion->FirstCorrectKey()});
}

void StudentConnector::TestCompleted(const ResultsPtr& results)
{
    _currentQuestion.reset();
    _isAnswering = false;
    for (const auto& participant : results->ParticipatedStudents()) {
        // Results go by device, so a participant whose device is no longer connected is passed
        // over, though the teacher's totals still include them.
        if (const auto student = FindStudent(participant->Student->Device))
            _connector.SendMessage(MakeStudentResultsMessage(*_quizData, *participant), student->Device);
    }
    SendToTeacher(MakeQuestionResultsMessage(*results));
    SendToTeacher(MakeTotalResultsMessage(*results));
}

} // namespace movra::classroom
