import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// One setting: its name, an optional hint below that, and its controls at the far end.
RowLayout {
    default property alias controls: slot.data
    property alias textId: name.textId
    readonly property alias text: name.text
    property alias hintId: hint.textId
    property alias hint: hint.text

    spacing: Theme.gapLarge
    Layout.fillWidth: true

    ColumnLayout {
        spacing: 0

        Label { id: name; Layout.fillWidth: true }
        Caption { id: hint; visible: text !== ""; elide: Text.ElideMiddle; Layout.fillWidth: true }
    }
    Row { id: slot; spacing: Theme.gap }
}
