import QtQuick
import Movra.Ui

/// What a list shows when it has nothing to show: an icon, a line and an optional hint.
Column {
    property alias icon: glyph.name
    property alias textId: title.textId
    property alias text: title.text
    property alias hintId: hint.textId
    property alias hint: hint.text

    width: 400
    spacing: Theme.gapSmall

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        radius: 52
        color: Theme.hover

        Icon { id: glyph; anchors.centerIn: parent; name: "search_off"; size: 52; color: Theme.muted }
    }
    Paragraph {
        id: title
        width: parent.width
        topPadding: Theme.gapSmall
        textId: TextId.NothingFound
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }
    Caption {
        id: hint
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
