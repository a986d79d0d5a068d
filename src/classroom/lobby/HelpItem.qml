import QtQuick
import Movra.Ui

/// One numbered step of the lobby's help.
Row {
    id: item

    required property var record

    objectName: "helpItem"

    Label { id: number; width: 52; text: item.record.id; color: Theme.interactive; font.weight: Font.DemiBold }

    Column {
        width: item.width - number.width

        Paragraph { width: parent.width; textId: item.record.labelId; font.weight: Font.DemiBold }
        Paragraph { width: parent.width; textId: item.record.textId; color: Theme.muted; font.pixelSize: Theme.fontSmall }
    }
}
