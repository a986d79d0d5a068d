import QtQuick
import Movra.Ui

/// The frames and questions of an animation course, side by side above the player.
Card {
    readonly property alias list: items
    property alias flash: flash.opacity

    objectName: "frameStrip"
    implicitWidth: 1120
    implicitHeight: 112

    ItemList {
        id: items
        anchors { fill: parent; margins: 12; bottomMargin: 0 }
        isVertical: false
        spacing: Theme.gapSmall
    }
    Rectangle { id: flash; anchors.fill: parent; radius: parent.radius; color: Theme.card }
}
