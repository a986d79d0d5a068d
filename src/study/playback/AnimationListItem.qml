import QtQuick
import Movra.Study
import Movra.Ui

AnimationListItemBase {
    id: item

    implicitWidth: 400
    implicitHeight: Theme.target
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    ControlFace { control: item; restColor: item.marked ? Theme.interactiveSoft : "transparent" }
    Label {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        text: item.text
    }
}
