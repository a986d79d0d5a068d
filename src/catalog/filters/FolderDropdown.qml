import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

/// One level of the folder chain, in a `ColumnLayout`.
CourseGroupDropdown {
    id: level

    dropdown: box
    implicitHeight: box.implicitHeight
    Layout.fillWidth: true

    Dropdown {
        id: box

        objectName: "folders" + level.depth
        anchors.fill: parent
        icon: level.depth === 0 ? "local_library" : "folder_open"
        listWidth: 480

        DropdownFlexTemplate { listTemplate: box.list; order: level.depth; adjustBy: 72 }
    }
}
