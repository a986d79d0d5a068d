import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// The centred card of a screen of the joining app: an icon, a title, and a column of content.
Card {
    default property alias content: column.data
    property alias icon: glyph.name
    property alias titleId: title.textId

    anchors.centerIn: parent
    width: 1040
    height: column.implicitHeight + 128
    radius: 32

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: 64 }
        spacing: Theme.padding

        Icon { id: glyph; size: 112; color: Theme.interactive; Layout.alignment: Qt.AlignHCenter }
        Heading { id: title; font.pixelSize: 52; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
