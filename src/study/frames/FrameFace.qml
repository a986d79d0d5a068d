import QtQuick
import Movra.Ui

/// The look of a frame or a question in either list: a number or an icon, and a caption. The list sets the mark.
Toggle {
    id: control

    property alias text: caption.text
    property alias number: numeral.text
    property alias icon: glyph.name
    property color restColor: "transparent"
    readonly property real captionStart: icon || number ? 60 : Theme.gap + 4

    anchors.fill: parent
    implicitWidth: captionStart + caption.implicitWidth + Theme.gap + 4
    implicitHeight: Math.max(Theme.target, caption.implicitHeight + Theme.gap)
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    ControlFace { control: control; radius: 12; restColor: mark.visible ? Theme.interactiveSoft : control.restColor; insetFocus: true }
    Rectangle {
        id: mark
        objectName: "Pointer"
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border { width: 2; color: Theme.interactive }
    }
    Label {
        id: numeral
        anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 48
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.weight: Font.DemiBold
    }
    Icon { id: glyph; objectName: "Icon colored"; anchors.centerIn: numeral; size: 32 }
    Label {
        id: caption
        objectName: "Label colored"
        anchors { left: parent.left; leftMargin: control.captionStart; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
