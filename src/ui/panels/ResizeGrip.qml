import QtQuick
import Movra.Ui

/// The handle in a lower corner of a panel that a `ScalableWindow` resizes.
OnDragObject {
    id: grip

    property bool atLeft: LayoutMirroring.enabled

    x: atLeft ? 0 : parent.width - width
    y: parent.height - height
    width: 40
    height: 40
    cursorShape: atLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor

    Icon { anchors.centerIn: parent; name: grip.atLeft ? "south_west" : "south_east"; size: 22; color: Theme.outline }
}
