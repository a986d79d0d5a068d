import QtQuick
import Movra.Ui
import Movra.Classroom

HelpBase {
    id: help

    Card { anchors.fill: parent }

    Heading { id: title; anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.gapLarge } textId: TextId.LobbyHelp }

    ScrollView {
        anchors { fill: parent; margins: Theme.gapLarge; rightMargin: Theme.gapSmall; topMargin: title.height + 2 * Theme.gapLarge }

        Column {
            id: list

            width: parent.width
            spacing: Theme.gapLarge

            Repeater { model: help.items; HelpItem { width: list.width } }
        }
    }
}
