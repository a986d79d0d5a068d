import QtQuick
import Movra.Slides
import Movra.Ui

OptionMenu {
    objectName: "optionMenu"
    width: 360
    height: rows.height + 2 * Theme.gapSmall
    content: rows
    outsideClick: closer
    Accessible.role: Accessible.PopupMenu

    OutsideClickDisable { id: closer; destroyInstead: true }
    Card { anchors.fill: parent; elevation: 2 }
    Column { id: rows; anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall } }
}
