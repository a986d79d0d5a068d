import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// Tabs: a track of `Segment`s of which one is on.
Rectangle {
    default property alias segments: row.data
    readonly property alias group: row.group

    implicitWidth: row.implicitWidth + 8
    implicitHeight: Theme.target
    radius: Theme.radius
    color: Theme.pressed

    RowLayout {
        id: row

        property ToggleGroup group: ToggleGroup {}

        anchors { fill: parent; margins: 4 }
        spacing: 4
    }
}
