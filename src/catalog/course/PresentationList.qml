import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

/// A course's presentations under a toggle that folds them away.
CoursePresentations {
    id: presentations

    /// A longer list scrolls.
    property real listHeight

    implicitHeight: column.implicitHeight
    content: entries

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Toggle {
            id: toggle

            objectName: "presentationsToggle"
            implicitHeight: Theme.target
            isOn: presentations.count > 0
            Layout.fillWidth: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: title.text
            Accessible.checked: isOn

            ControlFace { control: toggle }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: 12

                Label { id: title; textId: TextId.MyPresentations; font.weight: Font.DemiBold; Layout.fillWidth: true }
                Label { text: presentations.count; color: Theme.muted }
                Icon { name: toggle.isOn ? "expand_less" : "expand_more"; color: Theme.muted }
            }
        }
        Caption {
            visible: toggle.isOn && presentations.count === 0
            textId: TextId.NoPresentations
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
        }
        ScrollView {
            visible: toggle.isOn
            gutter: entries.height > presentations.listHeight ? 20 : 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(entries.height, presentations.listHeight)

            Column { id: entries; width: parent.width; spacing: Theme.gapSmall }
        }
    }
}
