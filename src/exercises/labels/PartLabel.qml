import QtQuick
import Movra.Ui
import Movra.Exercises

/// A label of the strip, with a grip that invites dragging.
TrialLabelsItem {
    id: label

    objectName: "partLabel"
    implicitWidth: Math.min(caption.naturalWidth + 40, 720)
    implicitHeight: Theme.target

    Rectangle { anchors.fill: parent; radius: 12; color: Theme.interactive }
    IconText { id: caption; icon: "drag_indicator"; text: label.name; color: Theme.inverse; maximumWidth: 680 }
}
