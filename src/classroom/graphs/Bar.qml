import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

BarBase {
    id: bar

    implicitWidth: 48
    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle { anchors { fill: parent; topMargin: bar.drop; bottomMargin: bar.defaultBottomOffset } radius: 4; color: Theme.interactive }
    Caption { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } height: bar.defaultBottomOffset; text: bar.label }
}
