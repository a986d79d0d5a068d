import QtQuick
import Movra.Ui
import Movra.Classroom

StudentQuestionViewBase {
    id: view

    anchors.fill: parent
    disconnectButton: leave
    optionsParent: options

    Heading { anchors { left: page.left; verticalCenter: leave.verticalCenter } text: view.counter; color: Theme.interactive; font.pixelSize: 40 }
    Button { id: leave; anchors { top: parent.top; topMargin: 48; right: page.right; rightMargin: page.gutter } icon: "logout"; textId: TextId.DisconnectDevice }

    ScrollView {
        id: page

        anchors { top: leave.bottom; bottom: parent.bottom; margins: Theme.padding; horizontalCenter: parent.horizontalCenter }
        width: 1280

        Column {
            width: parent.width
            spacing: 48

            Heading { objectName: "studentQuestion"; width: parent.width; text: view.questionText; font.pixelSize: 52; wrapMode: Text.Wrap }
            Column { id: options; width: parent.width; spacing: Theme.gapLarge }
        }
    }
}
