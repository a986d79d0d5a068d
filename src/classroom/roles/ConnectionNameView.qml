import QtQuick
import Movra.Ui

/// One connected device.
Label {
    required property var record

    height: Theme.target
    text: record.name
    maximumLineCount: 1
}
