import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

FileBrowserWindow {
    id: browser

    search: searchField
    filter: filterDropdown
    up: upButton
    submit: submitButton
    name: nameField

    DialogFrame {
        width: 1200
        height: 920
        icon: "folder_open"
        title: browser.title
        spacing: Theme.gap
        buttons: [
            Dropdown { id: filterDropdown; icon: "filter_list" },
            Button { textId: TextId.Cancel; onClicked: browser.Close() },
            Button { id: submitButton; objectName: "submit"; kind: Button.Main; textId: browser.submitTextId }
        ]

        RowLayout {
            spacing: Theme.gap

            IconButton { id: upButton; objectName: "up"; kind: Button.Standard; icon: "arrow_upward"; tooltipId: TextId.ParentFolder }
            Label { text: browser.folder; color: Theme.muted; elide: Text.ElideLeft; Layout.fillWidth: true }
            SearchField { id: searchField; implicitWidth: 360 }
        }
        ScrollList {
            id: list
            model: browser.entries
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: ListRow {
                id: row

                required property int index
                required property var record

                width: list.rowWidth
                icon: record.isFolder ? "folder" : "description"
                text: record.name ?? ""
                current: record.marked ?? false
                trailingSpace: mark.visible ? mark.width : 0
                onClicked: browser.Tap(index)

                IconButton {
                    id: mark
                    anchors.right: parent.right
                    visible: row.record.hasCheckBox ?? false
                    icon: row.current ? "check_box" : "check_box_outline_blank"
                    tooltipId: TextId.Select
                    onClicked: browser.Mark(row.index)
                }
            }

            EmptyState { parent: list; anchors.centerIn: parent; visible: list.count === 0; icon: "folder_off" }
        }
        InputField {
            id: nameField
            objectName: "fileName"
            visible: browser.namesFile
            labelId: TextId.DialogFileName
            Layout.fillWidth: true
        }
    }
}
