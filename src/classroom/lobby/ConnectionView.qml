import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

ConnectionViewBase {
    id: view

    disconnectAll: dropAll

    RowLayout {
        id: codes

        width: parent.width
        height: 240
        spacing: Theme.gapLarge

        Card {
            color: Theme.interactive
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent

                Heading { anchors.horizontalCenter: parent.horizontalCenter; textId: TextId.StudentCode; color: Theme.inverse }
                Heading {
                    objectName: "studentCode"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 148
                    text: view.studentCode
                    color: Theme.inverse
                    font { pixelSize: 128; letterSpacing: 8 }
                }
            }
        }

        Card {
            Layout.preferredWidth: 360
            Layout.fillHeight: true

            Column {
                anchors { fill: parent; margins: Theme.gapLarge }

                Label { width: parent.width; height: 40; textId: TextId.TeacherCode; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                Heading {
                    objectName: "teacherCode"
                    width: parent.width
                    height: 88
                    text: view.teacherCode
                    color: view.teacherCodeEnabled ? Theme.ink : Theme.outline
                    font { pixelSize: 56; letterSpacing: 4 }
                    horizontalAlignment: Text.AlignHCenter
                }
                Caption {
                    width: parent.width
                    height: Theme.target
                    visible: view.teachers.count === 0
                    textId: TextId.NoTeacherDevice
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Repeater {
                    model: view.teachers

                    ConnectedUserItem { objectName: "joinedTeacher"; width: 312; number: 0; onDisconnectRequested: view.RequestDisconnectTeacher() }
                }
            }
        }
    }

    Card {
        anchors { fill: parent; topMargin: codes.height + Theme.gapLarge }

        RowLayout {
            id: heading

            anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.gapLarge; topMargin: Theme.gap }
            spacing: Theme.gap

            Heading { textId: TextId.JoinedStudents }
            Badge { objectName: "studentsCount"; text: view.students.count }
            Item { Layout.fillWidth: true }
            Button {
                id: dropAll

                kind: ButtonBase.Flat
                textId: TextId.DisconnectAllDevices
                interactable: view.students.count + view.teachers.count > 0
            }
        }

        EmptyState {
            anchors { centerIn: parent; verticalCenterOffset: Theme.gapLarge }
            width: 600
            visible: view.students.count === 0
            icon: "groups"
            textId: TextId.NobodyJoined
        }

        ScrollView {
            anchors { fill: parent; margins: Theme.gapLarge; rightMargin: Theme.gapSmall; topMargin: heading.height + Theme.padding }

            Grid {
                id: grid

                width: parent.width
                columns: 3
                spacing: Theme.gapSmall

                Repeater {
                    model: view.students

                    ConnectedUserItem {
                        required property int index

                        objectName: "joinedStudent"
                        width: (grid.width - 2 * grid.spacing) / 3
                        number: index + 1
                        onDisconnectRequested: view.RequestDisconnectStudent(index)
                    }
                }
            }
        }
    }
}
