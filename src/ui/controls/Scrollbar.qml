import QtQuick
import Movra.Ui

/// The thin bar at the edge of a flickable; it shows only while there is something to scroll.
ScrollbarBase {
    id: bar

    /// The width of the handle, across the direction of scrolling.
    property real thickness: 8
    property color color: Theme.outline

    implicitWidth: 20
    implicitHeight: 20
    opacity: size < 1 ? 1 : 0
    enabled: size < 1

    Rectangle {
        x: bar.vertical ? (bar.width - width) / 2 : bar.handleStart
        y: bar.vertical ? bar.handleStart : (bar.height - height) / 2
        width: bar.vertical ? bar.thickness : bar.handleLength
        height: bar.vertical ? bar.handleLength : bar.thickness
        radius: bar.thickness / 2
        color: bar.pressed || bar.hovered ? Theme.muted : bar.color
    }
}
