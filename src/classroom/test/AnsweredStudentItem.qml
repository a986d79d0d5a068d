import QtQuick
import Movra.Ui

/// One student in the list of those who have answered.
Row {
    id: item

    required property var record

    height: 44

    Caption { id: number; width: 52; height: parent.height; text: item.record.number }
    Label { width: item.width - number.width; height: parent.height; text: item.record.name; maximumLineCount: 1 }
}
