/*
 * Empties the class one device at a time through the virtual calls, so the subclass decides how
 * each one leaves.
 */
#include "classroom/messaging/IStudentConnector.h"

namespace movra::classroom {

void IStudentConnector::DisconnectAll()
{
    const auto students = ConnectedStudents(); // the list shrinks meanwhile
    for (const auto& student : students)
        DisconnectStudent(student);
    if (const auto teacher = ConnectedTeacher())
        DisconnectTeacher(teacher);
}

} // namespace movra::classroom
