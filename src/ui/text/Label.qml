import QtQuick
import Movra.Core
import Movra.Ui

/// Plain text in the product's type: an interface text by id, or any `text`.
Text {
    property int textId: -1

    text: textId >= 0 ? Texts.get(textId) : ""
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
