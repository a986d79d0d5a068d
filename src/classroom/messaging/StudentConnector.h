#pragma once

#include "classroom/admission/HostNetworkManager.h"
#include "classroom/messaging/IStudentConnector.h"
#include "classroom/model/QuizOnlineData.h"
#include "classroom/model/Results.h"
#include "platform/runtime/Task.h"

namespace movra::classroom {

class Connector;
class QuizOnlineCommunicator;

/// Tells the devices what happens in the quiz, and the quiz what the students answer and the teacher commands.
class StudentConnector : public IStudentConnector
{
    Q_OBJECT

public:
    StudentConnector(QuizOnlineCommunicator& quizCommunicator, Connector& connector);
    /// Disconnects every device, without events.
    ~StudentConnector() override;

    const std::vector<StudentPtr>& ConnectedStudents() const override { return _connectedStudents; }
    TeacherPtr ConnectedTeacher() const override { return _teacher; }
    void DisconnectStudent(StudentPtr student) override;
    void DisconnectTeacher(TeacherPtr teacher) override;

    bool IsTeacher(const DevicePtr& device) const { return _teacher && _teacher->Device == device; }
    /// Refuses a second teacher.
    HostNetworkManager::Verdict IsDeviceValid(const ConnectionDevice& device) const;
    /// Does nothing without a teacher.
    void SendToTeacher(const NetworkMessage& message);

signals:
    void OnTeacherConnectEvent(const movra::classroom::DevicePtr& device);

private:
    StudentPtr FindStudent(const DevicePtr& device) const;
    void SendToClass(const NetworkMessage& message);
    void SendLobbyUpdate();
    Task<> SendDelayedLobyyUpdate();

    void DeviceValidated(const DevicePtr& device);
    void SetTeacher(const DevicePtr& device);
    void DeviceGone(const DevicePtr& device);
    void Receive(const DevicePtr& sender, const NetworkMessage& message);
    void Answered(const StudentPtr& student, const QuizAnswerMessage& answer);
    void Obey(QuizState command);

    void CountDownBegun(double seconds);
    void TestBegun(const QuizDataPtr& data);
    void NewQestionAsked(const ExercisePtr& question);
    void CorrectAnswerShown();
    void TestCompleted(const ResultsPtr& results);

    QuizOnlineCommunicator& _quizCommunicator;
    Connector& _connector;
    std::vector<StudentPtr> _connectedStudents;
    TeacherPtr _teacher;
    QuizDataPtr _quizData = std::make_shared<QuizOnlineData>();
    ExercisePtr _currentQuestion;
    /// From the question until its correct answer is shown.
    bool _isAnswering = false;
    /// Who has answered the current question, in order.
    std::vector<StudentPtr> _answeredStudents;
};

} // namespace movra::classroom
