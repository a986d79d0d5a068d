import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A way into a course: an icon, its name and a line on what it offers.
ButtonBase {
    id: control

    property alias icon: glyph.name
    property alias textId: title.textId
    property alias hintId: hint.textId

    implicitHeight: Math.max(96, texts.implicitHeight + 28)
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: title.text

    ButtonFace { id: face; control: control }
    Icon {
        id: glyph

        anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        size: 44
        color: face.filled ? face.contentColor : Theme.interactive
    }
    Column {
        id: texts

        anchors { left: glyph.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label { id: title; width: parent.width; font { pixelSize: 26; weight: Font.DemiBold } color: face.filled ? face.contentColor : Theme.ink }
        Caption { id: hint; width: parent.width; wrapMode: Text.Wrap; color: face.filled ? face.contentColor : Theme.muted }
    }
}
