import QtQuick
import Movra.Ui

/// A card that wraps a row (or column) of icon buttons and toggles.
Card {
    id: bar

    default property alias items: grid.data
    property bool vertical: false

    implicitWidth: grid.implicitWidth + 2 * Theme.gapSmall
    implicitHeight: grid.implicitHeight + 2 * Theme.gapSmall
    radius: Theme.radius + 4

    Grid {
        id: grid
        anchors.centerIn: parent
        rows: bar.vertical ? -1 : 1
        columns: bar.vertical ? 1 : -1
        spacing: 4
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
    }
}
