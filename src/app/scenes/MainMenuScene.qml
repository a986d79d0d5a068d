import QtQuick
import Movra.Core
import Movra.Ui

Rectangle {
    objectName: "MainMenu"
    anchors.fill: parent
    color: Theme.page

    PlayRandomBckMusic { volume: 0.08 }

    Heading { anchors { left: parent.left; top: parent.top; margins: 40 } text: "Movra"; font.pixelSize: Theme.fontTitle }
}
