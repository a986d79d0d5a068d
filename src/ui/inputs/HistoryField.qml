import QtQuick
import Movra.Core
import Movra.Ui

/// An input field that offers earlier entries; `history` holds them.
InputField {
    id: field

    readonly property alias history: entries

    trailingSpace: entries.hasOptions ? Theme.target : 0

    IconButton {
        id: showAll
        objectName: "showHistory"
        anchors { right: parent.right; verticalCenter: field.box.verticalCenter }
        visible: entries.hasOptions
        activeFocusOnTab: false
        icon: "expand_more"
        iconColor: Theme.muted
        tooltipId: TextId.EarlierEntries
    }
    InputFieldHistory { id: entries; popup: list; showHistory: showAll; highlightColor: Theme.interactive }
    Popup {
        id: list
        anchorItem: field.box
        modal: false

        Repeater {
            model: entries.rows

            InputFieldHistoryItem {
                id: row

                required property var modelData

                width: list.rows.width
                height: Theme.target
                history: entries
                label: modelData.option
                deleteButton: remove

                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.option

                ControlFace { control: row; radius: 12; insetFocus: true }
                RichLabel {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: remove.width }
                    markup: row.modelData.markup
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 2
                    clip: contentHeight > height
                }
                IconButton {
                    id: remove
                    objectName: "deleteOption"
                    anchors.right: parent.right
                    icon: "delete_outline"
                    iconSize: 28
                    iconColor: Theme.muted
                    tooltipId: TextId.Delete
                }
            }
        }
    }
}
