import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// What the rows of the result lists share: a number, a text, and the cells put into it.
Item {
    default property alias cells: row.data
    property alias number: number.text
    property alias label: label

    implicitHeight: Math.max(72, row.implicitHeight + Theme.gap)

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Caption { id: number; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 56 }
        Label { id: label; Layout.fillWidth: true }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.hover }
}
