import QtQuick
import Movra.Ui

/// A list that makes delegates only for its visible rows. Give them `width: ListView.view.rowWidth`.
ListView {
    id: list

    readonly property bool vertical: orientation === ListView.Vertical
    readonly property real rowWidth: width - gutter
    readonly property real gutter: bar.size < 1 ? bar.implicitWidth : 0
    readonly property alias scrollbar: bar

    clip: true
    spacing: 4
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    keyNavigationEnabled: false
    contentItem.transform: Translate { x: list.vertical && list.LayoutMirroring.enabled ? list.gutter : 0 }

    Scrollbar {
        id: bar
        parent: list
        anchors { right: parent.right; bottom: parent.bottom }
        width: vertical ? implicitWidth : list.width
        height: vertical ? list.height : implicitHeight
        vertical: list.vertical
        flickable: list
    }
}
