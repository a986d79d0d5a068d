import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui
import Movra.Classroom

TeacherQuestionViewBase {
    id: view

    anchors.fill: parent
    disconnectButton: leave
    disconnectConfirmationPanel: confirmation
    disconnectConfirmButton: confirm
    disconnectCancelButton: cancel
    finishButton: finish
    nextQuestionButton: next
    studentNamesToggle: showNames
    answeredDraggablArea: names

    ColumnLayout {
        anchors { top: parent.top; bottom: parent.bottom; margins: 48; horizontalCenter: parent.horizontalCenter }
        width: 1280
        spacing: Theme.gapLarge

        RowLayout {
            spacing: Theme.gap

            Icon { name: "timer"; size: 48; color: Theme.muted }
            Heading { objectName: "teacherTimer"; text: view.timerText; font.pixelSize: 52; Layout.fillWidth: true }
            Button { id: leave; icon: "logout"; textId: TextId.DisconnectDevice }
        }

        Rectangle {
            radius: Theme.radius
            color: Theme.card
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: questions

                anchors { fill: parent; margins: Theme.gap }
                model: view.questionLabels
                currentIndex: view.activeQuestionIndex
                highlightMoveDuration: 0
                delegate: Rectangle {
                    id: row

                    required property var record
                    required property int index

                    width: questions.rowWidth
                    height: label.implicitHeight
                    radius: 12
                    color: index === view.activeQuestionIndex ? Theme.interactiveSoft : "transparent"

                    Paragraph {
                        id: label

                        width: parent.width
                        padding: Theme.gapLarge
                        text: row.record.text
                        color: row.index === view.activeQuestionIndex ? Theme.interactiveStrong : Theme.muted
                        font.pixelSize: Theme.fontHeading
                    }
                }
            }

            DraggableArea {
                id: names

                objectName: "answeredPanel"
                y: parent.height - height * (1 - lowered)
                width: parent.width
                height: 440

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.pressed }
                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gapLarge; width: 120; height: 8; radius: 4; color: Theme.outline }

                ScrollList {
                    id: answered

                    anchors { fill: parent; margins: 40; topMargin: Theme.target }
                    interactive: contentHeight > height
                    model: view.studentNames
                    delegate: Label {
                        required property var record

                        width: answered.rowWidth
                        height: 56
                        text: record.text
                        font.pixelSize: Theme.fontHeading
                    }
                }

                EmptyState { anchors.centerIn: parent; visible: answered.count === 0; icon: "hourglass_empty"; textId: TextId.NoAnswersYet }
            }
        }

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false
            Layout.preferredHeight: 88

            MyToggle { id: showNames; objectName: "showAnswered"; icon: "groups"; text: Texts.get(TextId.StudentsAnswered); Layout.fillHeight: true }
            RichLabel { objectName: "teacherCounter"; markup: view.studentCounterMarkup; font.pixelSize: 40; Layout.fillWidth: true }
            Button { id: finish; objectName: "remoteFinish"; icon: "stop"; textId: TextId.EndClassTest; Layout.fillHeight: true }
            Button { id: next; objectName: "remoteNext"; kind: ButtonBase.Main; icon: "skip_next"; textId: TextId.NextClassQuestion; Layout.fillHeight: true }
        }
    }

    Panel {
        id: confirmation

        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }

        JoinCard {
            icon: "logout"
            titleId: TextId.ConfirmLeaveClass

            RowLayout {
                spacing: Theme.gap

                JoinButton { id: cancel; kind: ButtonBase.Standard; textId: TextId.Cancel }
                JoinButton { id: confirm; objectName: "confirmDisconnect"; kind: ButtonBase.Destructive; textId: TextId.DisconnectDevice }
            }
        }
    }
}
