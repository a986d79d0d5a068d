import QtQuick
import Movra.Core
import Movra.Study
import Movra.Ui

/// One annotation. Its line and point go into layers of their own, so that no line crosses a label.
AnnotationMarkerBase {
    id: marker

    property Item lineLayer
    property Item pointLayer

    label: plate
    link: linkButton
    visible: false

    Rectangle {
        parent: marker.lineLayer
        visible: marker.visible
        x: marker.point.x
        y: marker.point.y - height / 2
        width: marker.lineLength
        height: marker.lineWidth + 3
        transformOrigin: Item.Left
        rotation: marker.lineAngle
        antialiasing: true
        color: Qt.alpha(Theme.card, 0.75)

        Rectangle {
            y: 1.25
            width: parent.width
            height: parent.height - 2.5
            antialiasing: true
            color: Theme.ink
        }
    }
    Rectangle {
        parent: marker.pointLayer
        visible: marker.visible
        x: marker.point.x - radius
        y: marker.point.y - radius
        z: marker.z
        width: 20
        height: 20
        radius: 10
        color: Theme.interactive
        border { width: 4; color: Theme.card }
    }
    Rectangle {
        id: plate

        objectName: "annotationLabel"
        x: marker.labelPosition.x
        y: marker.labelPosition.y
        width: caption.width + 24 + (marker.hasLink ? 44 : 0)
        height: 48
        radius: 12
        color: Theme.card
        border { width: 2; color: Theme.border }

        Label {
            id: caption
            x: 12
            width: Math.min(implicitWidth, 520)
            height: parent.height
            text: marker.caption
            font.weight: Font.Medium
        }
        IconButton {
            id: linkButton
            objectName: "annotationLink"
            anchors { right: parent.right; rightMargin: -4; verticalCenter: parent.verticalCenter }
            visible: marker.hasLink
            icon: "open_in_new"
            iconSize: 28
            iconColor: Theme.interactive
            tooltipId: TextId.OpenLinkedCourse
        }
    }
}
