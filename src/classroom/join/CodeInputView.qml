import QtQuick
import QtQuick.Layouts
import Movra.Classroom

CodeInputViewBase {
    anchors.fill: parent
    pinInput: code
    button: confirm

    JoinCard {
        icon: "dialpad"
        titleId: TextId.EnterJoinCode

        PinInput { id: code; objectName: "codeField"; Layout.alignment: Qt.AlignHCenter }
        JoinButton { id: confirm; objectName: "sendCode"; textId: TextId.JoinClass }
    }
}
