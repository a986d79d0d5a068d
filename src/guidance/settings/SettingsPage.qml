import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// The column of panels that the settings window shows while `tab` is on.
ScrollView {
    required property Toggle tab
    default property alias panels: column.data

    visible: tab.isOn
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.rightMargin: -gutter

    contentData: ColumnLayout { id: column; width: parent.width; spacing: Theme.gap }
}
