#pragma once

#include "classroom/model/ExerciseData.h"
#include "classroom/model/Student.h"

#include <QObject>

namespace movra::classroom {

/// The class as the quiz screens see it, whether it is real or simulated.
class IStudentConnector : public QObject
{
    Q_OBJECT

public:
    /// In the order of joining.
    virtual const std::vector<StudentPtr>& ConnectedStudents() const = 0;
    virtual TeacherPtr ConnectedTeacher() const = 0;
    virtual void DisconnectStudent(StudentPtr student) = 0;
    virtual void DisconnectTeacher(TeacherPtr teacher) = 0;

    /// The students in their order, then the teacher.
    void DisconnectAll();

signals:
    void OnStudentAnswer(const movra::classroom::StudentPtr& student, const movra::classroom::AnsweredQuestion& answer);
    void OnStudentConnect(const movra::classroom::StudentPtr& student);
    /// The student's name has changed.
    void OnStudentUpdate(const movra::classroom::StudentPtr& student);
    /// The student is already out of `ConnectedStudents`.
    void OnStudentDisconect(const movra::classroom::StudentPtr& student);
    void OnTeacherConnect(const movra::classroom::TeacherPtr& teacher);
    void OnTeacherDisconnect(const movra::classroom::TeacherPtr& teacher);
};

} // namespace movra::classroom
