import QtQuick
import Movra.Ui

/// The title of a card or a dialog.
Label {
    font.pixelSize: Theme.fontHeading
    font.weight: Font.DemiBold
}
