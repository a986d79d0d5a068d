import QtQuick
import Movra.Ui

/// The thin bar at the edge of a flickable; it shows only while there is something to scroll.
ScrollbarBase {
    id: bar

    implicitWidth: 20
    implicitHeight: 20
    opacity: size < 1 ? 1 : 0
    enabled: size < 1

    Rectangle {
        x: bar.vertical ? (bar.width - width) / 2 : bar.handleStart
        y: bar.vertical ? bar.handleStart : (bar.height - height) / 2
        width: bar.vertical ? 8 : bar.handleLength
        height: bar.vertical ? bar.handleLength : 8
        radius: 4
        color: bar.pressed || bar.hovered ? Theme.muted : Theme.outline
    }
}
