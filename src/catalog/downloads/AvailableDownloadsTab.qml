import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

AvailableDownloadsView {
    id: view

    readonly property alias downloadSelected: selectedButton
    readonly property alias downloadAll: allButton

    ScrollList {
        id: list

        anchors { fill: parent; bottomMargin: buttons.height + Theme.gapLarge }
        model: view.rows

        delegate: Item {
            id: row

            required property var record
            required property int index

            width: list.rowWidth
            height: Theme.target

            ButtonBase {
                id: box

                objectName: "check " + row.record.label
                anchors { left: parent.left; leftMargin: 48 * row.record.depth }
                width: Theme.target
                height: Theme.target
                Accessible.role: Accessible.CheckBox
                Accessible.name: row.record.label
                Accessible.checked: row.record.checked
                onClicked: view.ToggleChecked(row.index)

                ControlFace { control: box; insetFocus: true }
                Icon {
                    anchors.centerIn: parent
                    name: row.record.checked ? "check_box" : "check_box_outline_blank"
                    size: 44
                    color: row.record.checked ? Theme.interactive : Theme.outline
                }
            }
            ListRow {
                anchors { left: box.right; right: parent.right }
                text: row.record.label
                icon: !row.record.folder ? "" : row.record.expanded ? "folder_open" : "folder"
                trailingSpace: 48
                onClicked: row.record.folder ? view.ToggleExpanded(row.index) : view.ToggleChecked(row.index)

                Icon {
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    visible: row.record.folder
                    name: row.record.expanded ? "expand_less" : "expand_more"
                    color: Theme.muted
                }
            }
        }
    }
    EmptyState {
        anchors.centerIn: list
        width: 640
        visible: view.rows.count === 0
        icon: view.loaded ? "cloud_done" : "hourglass_empty"
        textId: view.loaded ? TextId.NothingToDownload : TextId.Loading
    }
    RowLayout {
        id: buttons

        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        Button { id: allButton; objectName: "downloadAll"; textId: TextId.DownloadAll; interactable: view.rows.count > 0 }
        Button {
            id: selectedButton

            objectName: "downloadSelected"
            kind: Button.Main
            icon: "get_app"
            textId: TextId.DownloadSelected
            interactable: view.anyChecked && view.rows.count > 0
        }
    }
}
