import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A large icon, a title and a text above a row of buttons, in the middle of the screen.
Card {
    default property alias buttons: buttonRow.data
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias titleId: title.textId
    property alias textId: paragraph.textId

    anchors.centerIn: parent
    width: 760
    height: column.implicitHeight + 96
    radius: 24
    elevation: 3

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
        spacing: Theme.gapLarge

        Icon { id: glyph; size: 96; color: Theme.interactive; Layout.alignment: Qt.AlignHCenter }
        Heading { id: title; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Paragraph { id: paragraph; color: Theme.muted; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Row { id: buttonRow; spacing: Theme.gap; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapSmall }
    }
}
