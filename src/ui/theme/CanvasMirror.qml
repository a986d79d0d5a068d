import QtQuick
import Movra.Core
import Movra.Ui

/// Mirrors the whole canvas while the interface language is written from right to left.
Item {
    required property Item canvas

    Binding { target: canvas.LayoutMirroring; property: "childrenInherit"; value: true }
    Binding { target: canvas.LayoutMirroring; property: "enabled"; value: Texts.rightToLeft }
}
