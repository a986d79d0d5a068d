import QtQuick
import Movra.Core
import Movra.Ui

/// A field with a magnifier, and a button that clears it.
InputField {
    id: field

    icon: "search"
    placeholderId: TextId.Search
    trailingSpace: Theme.target

    IconButton {
        anchors { right: parent.right; verticalCenter: field.box.verticalCenter }
        visible: field.text !== ""
        icon: "close"
        iconSize: 28
        iconColor: Theme.muted
        tooltipId: TextId.ClearText
        onClicked: field.text = ""
    }
}
