import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

QrCodeViewBase {
    id: view

    Card { anchors.fill: parent }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gap

        Heading { textId: TextId.JoiningApp; wrapMode: Text.Wrap; Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { id: code; objectName: "qrCode"; anchors { fill: parent; margins: Theme.gapSmall } visible: !empty; image: view.qrImage }
            EmptyState { anchors.centerIn: parent; width: parent.width; visible: code.empty; icon: "devices"; textId: TextId.OpenJoiningApp }
        }

        Caption {
            visible: !code.empty
            textId: TextId.ScanForJoiningApp
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
