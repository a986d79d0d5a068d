import QtQuick
import Movra.Ui

/// Wrapping text whose links run the actions given to `ConvertToHyperText`; give it a width.
HyperTextBase {
    id: hyperText

    property alias color: label.color
    property alias font: label.font

    implicitHeight: label.implicitHeight

    RichLabel {
        id: label
        width: parent.width
        markup: hyperText.markup
        onLinkActivated: link => hyperText.ActivateLink(Number(link))

        HoverHandler { cursorShape: label.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
}
