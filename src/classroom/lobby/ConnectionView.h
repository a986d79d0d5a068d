/*
 * Gives QML the codes and one list model each for students and teachers, and takes row numbers
 * back from it as requests to disconnect. Students are kept both as pointers and as rows, and the
 * two lists have to change together, because a row number is also the index of its student.
 */
#pragma once

#include "classroom/model/Student.h"
#include "ui/controls/Button.h"
#include "ui/lists/RecordListModel.h"

namespace movra::classroom {

class IConnector;
class IStudentConnector;

/// The two role codes and the devices that have joined. It follows the class from `Init` until it is hidden.
class ConnectionView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConnectionViewBase)
    Q_PROPERTY(movra::ui::Button* disconnectAll MEMBER _disconnectAll)
    Q_PROPERTY(movra::ui::Button* beginTest MEMBER _beginTest)
    Q_PROPERTY(QString studentCode MEMBER _studentCode NOTIFY Changed)
    Q_PROPERTY(QString teacherCode MEMBER _teacherCode NOTIFY Changed)
    Q_PROPERTY(bool teacherCodeEnabled MEMBER _teacherCodeEnabled NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* students MEMBER _studentRows CONSTANT)
    Q_PROPERTY(movra::ui::RecordListModel* teachers MEMBER _teacherRows CONSTANT)

public:
    // Call it once per showing. The student connector is kept by pointer and has to outlive its
    // use here, while the other one is only asked for its codes.
    void Init(IConnector& connector, IStudentConnector& studentConnector);
    void EnableTeacherCode(bool value);

    Q_INVOKABLE void RequestDisconnectStudent(int row);
    Q_INVOKABLE void RequestDisconnectTeacher();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Zero-based, and valid only until the next student is removed.
    int RowOf(const StudentPtr& student) const;
    void AddStudent(const StudentPtr& student);
    void RemoveStudent(const StudentPtr& student);
    // Replaces the teacher's row; null leaves none.
    void ShowTeacher(const TeacherPtr& teacher);

    ui::Button* _disconnectAll = nullptr;
    ui::Button* _beginTest = nullptr;
    QString _studentCode;
    QString _teacherCode;
    bool _teacherCodeEnabled = true;
    // Filled and emptied but not replaced, as the property is CONSTANT and QML would not hear of
    // another model.
    ui::RecordListModel* _studentRows = new ui::RecordListModel(this);
    ui::RecordListModel* _teacherRows = new ui::RecordListModel(this);

    IStudentConnector* _studentConnector = nullptr;
    /// One for each row.
    std::vector<StudentPtr> _displayedStudents;
};

} // namespace movra::classroom
