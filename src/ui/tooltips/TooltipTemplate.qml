import QtQuick
import Movra.Ui

Tooltip {
    id: tooltip

    width: text.width + 2 * Theme.gap
    height: text.height + 20

    Rectangle { anchors.fill: parent; visible: tooltip.shown; radius: 10; color: Theme.ink }
    TextMetrics { id: ruler; font: text.font; text: tooltip.label }
    Label {
        id: text
        anchors.centerIn: parent
        width: Math.min(560, Math.ceil(ruler.advanceWidth) + 2)
        visible: tooltip.shown
        text: tooltip.label
        color: Theme.inverse
        font.pixelSize: 22
        wrapMode: Text.Wrap
    }
}
