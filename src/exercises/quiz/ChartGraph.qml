import QtQuick
import Movra.Ui
import Movra.Exercises

/// Columns side by side over a base line, with a title and their count above.
ChartGraphBase {
    id: chart

    property alias titleId: title.textId
    property alias icon: count.icon
    readonly property real pitch: Math.min(96, width / Math.max(1, columns.count))

    Heading { id: title; anchors { left: parent.left; right: counter.left } height: 48; font.pixelSize: Theme.fontBody }

    Item {
        id: counter

        anchors.right: parent.right
        width: count.naturalWidth
        height: title.height

        IconText { id: count; text: chart.columns.count; color: Theme.muted }
    }

    Row {
        id: row

        anchors { top: title.bottom; topMargin: Theme.gap; bottom: base.top; horizontalCenter: parent.horizontalCenter }
        spacing: chart.pitch / 4

        Repeater {
            model: chart.columns

            ProgressBar {
                required property var record

                width: chart.pitch - row.spacing
                height: row.height
                radius: Math.min(6, width / 2)
                direction: ProgressBarBase.BottomToTop
                trackColor: Theme.hover
                value: record.fill
            }
        }
    }

    Rectangle { id: base; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.border }
}
