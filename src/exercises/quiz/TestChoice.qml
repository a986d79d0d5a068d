import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A large button for one kind of quiz or exercise.
ButtonBase {
    id: choice

    property alias icon: content.icon
    property alias textId: content.textId
    property alias hintId: content.hintId

    implicitWidth: 400
    implicitHeight: 280
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: content.text

    ControlFace { control: choice; restColor: Theme.card; border.width: 2; border.color: choice.hovered ? Theme.interactive : Theme.border }
    EmptyState { id: content; anchors { top: parent.top; topMargin: Theme.padding; horizontalCenter: parent.horizontalCenter } width: parent.width - 2 * Theme.gapLarge }
}
