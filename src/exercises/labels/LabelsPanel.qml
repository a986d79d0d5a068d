import QtQuick
import Movra.Ui
import Movra.Exercises

/// The strip of labels at the lower edge.
TrialLabels {
    anchors.fill: parent
    content: panel
    labelsContent: strip
    drawnRectsContent: rects
    labelTemplate: PartLabel {}
    rectTemplate: Rectangle { color: Qt.rgba(1, 0, 0, 0.6) }

    Item {
        id: panel

        anchors.fill: parent
        visible: false

        Item { id: rects; anchors.fill: parent; visible: false }

        LabelsContent {
            id: strip

            objectName: "labelStrip"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
            width: row.width + 2 * Theme.gap
            height: row.height + 2 * Theme.gap
            spacing: Theme.gap
            displayedItemsContent: row
            reservedItemsContent: reserve

            Card { anchors.fill: parent; visible: row.width > 0 }
            Item { id: row; x: Theme.gap; y: Theme.gap; height: Theme.target }
            Item { id: reserve; visible: false }
        }
    }
}
