import QtQuick
import Movra.Ui

/// The product's mark: an icon on a tile in the brand's colour.
Rectangle {
    property string source: "view_in_ar"

    implicitWidth: 176
    implicitHeight: implicitWidth
    radius: 0.27 * width
    color: Theme.interactive

    Icon { anchors.centerIn: parent; name: parent.source; size: 0.55 * parent.width; color: Theme.inverse }
}
