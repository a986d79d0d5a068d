import QtQuick
import Movra.Ui

Rectangle {
    objectName: "WindowShadow"
    anchors.fill: parent
    color: Theme.scrim
}
