import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A student's name, score and time. Without a number it is the header of that student's answers, and leads back.
ButtonBase {
    id: item

    required property var record
    property int number: 0

    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: row.label.text

    ControlFace { control: item; radius: 12; restColor: item.number === 0 ? Theme.interactiveSoft : "transparent"; insetFocus: true }
    Icon { anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } visible: item.number === 0; name: "arrow_back"; directional: true }

    ResultsRow {
        id: row

        width: parent.width
        number: item.number || ""
        label { text: item.record.name ?? ""; maximumLineCount: 1 }

        Label { text: item.record.score ?? ""; font.weight: Font.DemiBold; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 140 }
        Label { text: item.record.time ?? ""; color: Theme.muted; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 160 }
    }
}
