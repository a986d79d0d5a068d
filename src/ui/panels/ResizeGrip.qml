import QtQuick
import Movra.Ui

/// The corner handle of a panel that a `ScalableWindow` resizes.
OnDragObject {
    anchors { right: parent.right; bottom: parent.bottom }
    width: 48
    height: 48
    cursorShape: LayoutMirroring.enabled ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor

    Icon { anchors.centerIn: parent; name: "south_east"; size: 24; color: Theme.muted; rotation: LayoutMirroring.enabled ? 90 : 0 }
}
