import QtQuick
import Movra.Ui

/// An optional icon and a caption side by side, centred in the control that holds them.
Row {
    id: row

    property string icon
    property string text
    property color color: Theme.ink
    property int fontSize: Theme.fontBody
    property real maximumWidth: Infinity
    readonly property real iconSpace: icon ? glyph.width + (text ? spacing : 0) : 0
    readonly property real naturalWidth: iconSpace + Math.ceil(label.implicitWidth)

    anchors.centerIn: parent
    spacing: 10

    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        visible: row.icon !== ""
        name: row.icon
        size: row.fontSize + 6
        color: row.color
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), row.maximumWidth - row.iconSpace)
        text: row.text
        color: row.color
        font.pixelSize: row.fontSize
        font.weight: Font.Medium
    }
}
