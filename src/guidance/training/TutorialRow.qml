import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

TutorialsListViewItem {
    id: row

    width: parent?.width ?? 0
    height: 96
    startButton: start

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.page }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }
        spacing: Theme.gap

        Icon { objectName: "completedMark"; visible: row.completed; name: "check_circle"; color: Theme.positive }
        Icon { visible: !row.completed; name: "radio_button_unchecked"; color: Theme.outline }
        Label { text: row.tutorialName; wrapMode: Text.Wrap; font.weight: Font.DemiBold; Layout.fillWidth: true }
        Button { id: start; objectName: "startTutorial"; icon: "play_arrow"; textId: TextId.StartTutorial }
    }
}
