import QtQuick
import Movra.Ui
import Movra.Classroom

CountDownViewBase {
    id: view

    anchors.fill: parent

    ClassroomPage {
        titleId: TextId.GetReady

        Card {
            anchors.centerIn: parent
            width: 440
            height: 440
            radius: 220
            color: Theme.interactive

            Heading { objectName: "countDown"; anchors.centerIn: parent; text: view.timer; color: Theme.inverse; font.pixelSize: 240 }
        }
    }
}
