/*
 * Mirrors the connector's students and teacher in two row lists. Init subscribes to the connector
 * and then copies in whoever has already joined; from there on its signals add, rename and remove
 * rows, and OnDisable ends the subscription and empties the lists. Requests to disconnect go to
 * the connector and touch no row themselves, since the row goes when the connector reports the
 * departure.
 */
#include "classroom/lobby/ConnectionView.h"

#include "classroom/admission/IConnector.h"
#include "classroom/messaging/IStudentConnector.h"

namespace movra::classroom {

void ConnectionView::Awake()
{
    // The connector is looked up at the click, as it is not known until Init.
    connect(_disconnectAll, &ui::Button::Clicked, this, [this] { _studentConnector->DisconnectAll(); });
}

void ConnectionView::Init(IConnector& connector, IStudentConnector& studentConnector)
{
    _studentConnector = &studentConnector;
    connect(&studentConnector, &IStudentConnector::OnStudentConnect, this, &ConnectionView::AddStudent);
    connect(&studentConnector, &IStudentConnector::OnStudentDisconect, this, &ConnectionView::RemoveStudent);
    connect(&studentConnector, &IStudentConnector::OnStudentUpdate, this,
            [this](const StudentPtr& student) { _studentRows->SetField(RowOf(student), "name", student->Name()); });
    connect(&studentConnector, &IStudentConnector::OnTeacherConnect, this, &ConnectionView::ShowTeacher);
    connect(&studentConnector, &IStudentConnector::OnTeacherDisconnect, this, [this] { ShowTeacher(nullptr); });

    _teacherCode = connector.GetTeacherCode(false);
    _studentCode = connector.GetStudentCode(false);
    emit Changed();
    // Must come before the loop below, in which AddStudent enables the button for the first
    // student.
    _beginTest->SetInteractable(false);
    ShowTeacher(studentConnector.ConnectedTeacher());
    for (const auto& student : studentConnector.ConnectedStudents())
        AddStudent(student);
}

void ConnectionView::OnDisable()
{
    // Null if the view is hidden before any Init. Without the disconnect, the next Init would
    // connect a second time and each student would be added twice.
    if (_studentConnector)
        _studentConnector->disconnect(this);
    _displayedStudents.clear();
    _studentRows->SetRecords({});
    _teacherRows->SetRecords({});
}

void ConnectionView::EnableTeacherCode(bool value)
{
    _teacherCodeEnabled = value;
    emit Changed();
}

void ConnectionView::RequestDisconnectStudent(int row)
{
    // The row comes from QML and may be out of date: with three students, 0 to 2 pass, while -1
    // and 3 are ignored.
    if (row >= 0 && row < std::ssize(_displayedStudents))
        _studentConnector->DisconnectStudent(_displayedStudents[row]);
}

void ConnectionView::RequestDisconnectTeacher()
{
    _studentConnector->DisconnectTeacher(_studentConnector->ConnectedTeacher());
}

int ConnectionView::RowOf(const StudentPtr& student) const
{
    // The third student gives 2. One who is not displayed gives the size of the list, which is no
    // row.
    return static_cast<int>(std::ranges::find(_displayedStudents, student) - _displayedStudents.begin());
}

void ConnectionView::AddStudent(const StudentPtr& student)
{
    _displayedStudents.push_back(student);
    _studentRows->Append({{"name", student->Name()}});
    _beginTest->SetInteractable(true);
}

void ConnectionView::RemoveStudent(const StudentPtr& student)
{
    // The row has to be looked up before the erase, after which the student is no longer found.
    _studentRows->Remove(RowOf(student));
    std::erase(_displayedStudents, student);
    _beginTest->SetInteractable(!_displayedStudents.empty());
}

void ConnectionView::ShowTeacher(const TeacherPtr& teacher)
{
    _teacherRows->SetRecords({});
    if (teacher)
        _teacherRows->Append({{"name", teacher->Name}});
    // One teacher at a time: the code is disabled while a teacher is connected and enabled again
    // when null arrives.
    EnableTeacherCode(!teacher);
}

} // namespace movra::classroom
