#pragma once

#include "classroom/messaging/IStudentConnector.h"
#include "platform/runtime/Task.h"

namespace movra::classroom {

class QuizOnlineCommunicator;

/// A simulated class, driven from the console. Where no student is named, one is picked at random.
class StudentConnectorProxy : public IStudentConnector
{
public:
    explicit StudentConnectorProxy(QuizOnlineCommunicator& quizCommunicator);

    const std::vector<StudentPtr>& ConnectedStudents() const override { return _students; }
    TeacherPtr ConnectedTeacher() const override { return _teacher; }

    void ConnectStudent(int amount = 1);
    /// A name that is taken gets "!" appended until it is free.
    void ConnectStudent(QString name);
    void DisconnectStudent(int amount = 1);
    void DisconnectStudent(const QString& name);
    void DisconnectStudent(StudentPtr student) override;
    void DisconnectRandomStudent() { DisconnectStudent(1); }
    void UpdateStudentName(const QString& current, const QString& name);

    void ConnectTeacher(const QString& name = "Teacher");
    void DisconnectTeacher();
    void DisconnectTeacher(TeacherPtr) override { DisconnectTeacher(); }

    /// The next student in turn picks any option.
    void StudentAnswer();
    void StudentAnswer(const QString& name);
    /// The position counts from 0, in the order in which the options are shown.
    void StudentAnswer(const QString& name, int position);
    void AllStudentsAnswer();
    /// Whether the whole class answers each new question.
    void AutoStudentAnswer(bool value) { _autoStudentAnswer = value; }

private:
    StudentPtr Find(const QString& name) const;
    Task<> AnswerInTurn();

    std::vector<StudentPtr> _students;
    TeacherPtr _teacher;
    ExercisePtr _currentQuestion;
    int _lastAnsweredStudentId = -1;
    bool _autoStudentAnswer = false;
};

} // namespace movra::classroom
