import QtQuick
import Movra.Ui

/// Scrolls the one item put into it. Give that item `width: parent.width` (or the height, when not `vertical`).
ScrollRect {
    id: view

    default property alias contentData: holder.data
    readonly property alias scrollbar: bar
    /// The strip kept free for the scrollbar.
    property real gutter: 20

    implicitWidth: vertical ? 0 : holder.children[0]?.width ?? 0
    implicitHeight: vertical ? holder.children[0]?.height ?? 0 : 0
    flickable: flick
    content: holder

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: view.vertical ? width : holder.width
        contentHeight: view.vertical ? holder.height : height
        flickableDirection: view.vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: bar.size < 1
        clip: true

        Item {
            id: holder
            x: view.vertical && LayoutMirroring.enabled ? view.gutter : 0
            width: view.vertical ? view.width - view.gutter : view.implicitWidth
            height: view.vertical ? view.implicitHeight : view.height - view.gutter
        }
    }
    Scrollbar {
        id: bar
        anchors { right: parent.right; bottom: parent.bottom }
        width: vertical ? implicitWidth : view.width
        height: vertical ? view.height : implicitHeight
        vertical: view.vertical
        flickable: flick
    }
    ScrollRectClamper { scrollRect: view }
}
