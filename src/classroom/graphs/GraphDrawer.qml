import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

GraphDrawerBase {
    implicitWidth: 1224
    implicitHeight: 400
    lineGraph: line
    barGraph: bars

    LineGraph { id: line; width: (parent.width - Theme.gapLarge) / 2; height: parent.height }

    BarGraph {
        id: bars

        x: line.width + Theme.gapLarge
        width: line.width
        height: parent.height
        columnParent: columns

        RowLayout { id: columns; anchors.fill: parent; spacing: Theme.gapSmall }
    }
}
