import QtQuick
import Movra.Ui

/// A floating card with a scrolling column of rows, opened at `anchorItem`.
PopupBase {
    default property alias rowData: column.data
    readonly property alias rows: column
    property real listWidth: anchorItem?.width ?? 0
    property real maximumHeight: 6.5 * Theme.target

    panel: card

    Card {
        id: card
        width: parent.listWidth
        height: Math.min(column.height, parent.maximumHeight) + 2 * Theme.gapSmall
        elevation: 2
        border { width: 1; color: Theme.border }

        ScrollView {
            anchors { fill: parent; margins: Theme.gapSmall }
            gutter: scrollbar.size < 1 ? 20 : 0

            Column { id: column; width: parent.width }
        }
    }
}
