import QtQuick
import Movra.Slides
import Movra.Ui

OptionMenuItem {
    id: row

    width: parent?.width ?? 0
    height: Theme.target
    Accessible.role: Accessible.MenuItem
    Accessible.name: caption.plainText

    ControlFace { control: row; radius: 12; insetFocus: true }
    RichLabel {
        id: caption
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        markup: row.label
        verticalAlignment: Text.AlignVCenter
    }
}
