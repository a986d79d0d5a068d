import QtQuick
import Movra.Ui

/// The look of `UIHighlight`: a dark cover with a rounded, outlined hole.
UIHighlight {
    id: highlight

    anchors.fill: parent

    CutoutMaskImage {
        anchors.fill: parent
        visible: highlight.shown
        hole: highlight.hole

        // The cover is the enormous border of a rectangle whose inside is the hole.
        Rectangle {
            anchors { fill: ring; margins: -border.width }
            radius: ring.radius + border.width
            color: "transparent"
            border { width: highlight.width + highlight.height; color: Qt.alpha(Theme.ink, 0.6) }
        }
        Rectangle {
            id: ring
            x: highlight.hole.x
            y: highlight.hole.y
            width: highlight.hole.width
            height: highlight.hole.height
            radius: Math.min(highlight.holeRadius + 5, width / 2, height / 2)
            color: "transparent"
            border { width: 3; color: Theme.card }
        }
    }
}
