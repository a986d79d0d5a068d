import QtQuick
import Movra.Core
import Movra.Ui

/// Wrapping text with markup; tags outside the allow-list are shown literally.
Label {
    property string markup: textId >= 0 ? Texts.get(textId) : ""
    readonly property string plainText: Markup.ToPlainText(markup)

    text: Markup.ToHtml(markup, font.pixelSize, markup.includes("<line-indent") ? width : 0)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    // Each paragraph starts on the side of its own script, whichever way the canvas runs.
    horizontalAlignment: undefined
    verticalAlignment: Text.AlignTop

    Accessible.name: plainText
}
