import QtQuick
import Movra.Ui

/// Shows that something of unknown length is running. It draws frames only while visible.
Item {
    id: spinner

    property color color: Theme.interactive
    property int phase: 0

    implicitWidth: Theme.target
    implicitHeight: Theme.target

    // Stepping ten times a second keeps a software renderer free for the work being waited for.
    Timer {
        interval: 100
        repeat: true
        running: spinner.visible
        onTriggered: spinner.phase = (spinner.phase + 1) % 10
    }
    Repeater {
        model: 10

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 5

            x: (spinner.width - width) / 2 * (1 + Math.sin(angle))
            y: (spinner.height - height) / 2 * (1 - Math.cos(angle))
            width: spinner.width / 6
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 1 - 0.09 * ((spinner.phase - index + 10) % 10)
        }
    }
}
