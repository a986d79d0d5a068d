import QtQuick
import Movra.Ui
import Movra.Classroom

LineGraphBase {
    id: graph

    property color color: Theme.interactive

    gradColorA: Qt.alpha(color, 0)
    gradColorB: Qt.alpha(color, 0.5)

    Picture { anchors.fill: parent; image: graph.background }

    Repeater {
        model: graph.segments

        Rectangle {
            required property var record

            objectName: "dotConnection"
            x: record.place.x
            y: record.place.y
            width: record.place.width
            height: record.place.height
            rotation: record.rotation
            antialiasing: true
            color: graph.color
        }
    }
}
