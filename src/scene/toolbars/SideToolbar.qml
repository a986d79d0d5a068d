import QtQuick
import Movra.Scene
import Movra.Ui

/// The toggles at the left or the right edge of a mode scene; they slide in once the course is there.
Toolbar {
    id: bar

    required property bool onLeft
    property var toggles: []
    /// How far it waits outside the screen.
    readonly property real travel: (onLeft ? 1 : -1) * (Theme.target + 80)

    x: (onLeft ? Theme.gapLarge : parent.width - width - Theme.gapLarge) - travel + slideIn.offset.x
    y: (parent.height - height) / 2
    vertical: true
    opacity: toggles.some(toggle => toggle.visible) ? 1 : 0
    enabled: opacity > 0
    items: toggles

    readonly property MoveOnModeStart slideIn: MoveOnModeStart { move: Qt.point(bar.travel, 0) }
}
