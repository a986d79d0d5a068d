import QtQuick
import Movra.Scene
import Movra.Ui

/// The model's parts by name, with a search field.
SidePanel {
    objectName: "partsPanel"
    headingId: TextId.ShowParts

    ItemList {
        id: list

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        searchable: true
        additionalTooltipId: TextId.OpenLinkedCourse

        ObjectsList { listView: list }
    }
}
