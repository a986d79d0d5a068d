import QtQuick
import Movra.Catalog
import Movra.Ui

CoursesScrollerController {
    id: grid

    /// Room inside the clipped list for shadows and focus rings.
    readonly property real inset: 12

    objectName: "courseGrid"
    implicitWidth: cellsPerRow * (cellSize.width + cellSpacing.width) - cellSpacing.width + 2 * inset + 20
    scroller: list

    ScrollList {
        id: list

        anchors.fill: parent
        topMargin: grid.inset
        bottomMargin: Theme.gapLarge
        spacing: grid.cellSpacing.height
        model: grid.rows
        reuseItems: true
        cacheBuffer: 0

        delegate: CoursesRowView {
            required property int index
            property bool pooled: false

            width: list.rowWidth
            height: grid.cellSize.height
            controller: grid
            row: pooled ? -1 : index
            content: cells
            ListView.onPooled: pooled = true
            ListView.onReused: pooled = false

            Row { id: cells; anchors { left: parent.left; leftMargin: grid.inset } spacing: grid.cellSpacing.width }
        }
    }
}
