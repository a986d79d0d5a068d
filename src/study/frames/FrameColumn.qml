import QtQuick
import Movra.Core
import Movra.Scene
import Movra.Ui

/// The frames and questions of an animation course, in a panel at the side.
SidePanel {
    readonly property alias list: items
    property alias flash: flash.opacity

    objectName: "frameColumn"
    headingId: TextId.Steps

    ItemList {
        id: items
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        searchable: true
        emptyState { icon: "movie"; textId: TextId.NoSteps }
    }
    Rectangle { id: flash; anchors.fill: parent; color: Theme.card }
}
