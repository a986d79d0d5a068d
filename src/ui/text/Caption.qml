import QtQuick
import Movra.Ui

/// Small, muted text: hints, counts, the name above a field.
Label {
    color: Theme.muted
    font.pixelSize: Theme.fontSmall
}
