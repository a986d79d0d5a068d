import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A hairline between rows, or between the groups of a toolbar.
Rectangle {
    id: line

    property bool vertical: false

    implicitWidth: vertical ? 2 : 40
    implicitHeight: vertical ? 40 : 2
    color: Theme.border
    Layout.fillWidth: !vertical

    ConsistentPixelSize { width: line.vertical; height: !line.vertical }
}
