import QtQuick
import Movra.Scene
import Movra.Ui

/// A row of swatches, one for each flat background.
BackgroundSwitcher {
    id: picker

    /// On a card of its own.
    property bool raised: true
    readonly property real padding: raised ? Theme.gapLarge : Theme.gapSmall

    implicitWidth: row.width + 2 * padding
    implicitHeight: row.height + 2 * padding
    toggleRow: row

    Card { anchors.fill: parent; elevation: 2; visible: picker.raised }
    ToggleGroup { id: choice }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Repeater {
            model: picker.swatches

            Toggle {
                id: swatch

                required property int index
                required property var modelData

                objectName: "background" + index
                group: choice
                Accessible.role: Accessible.RadioButton
                Accessible.name: index + 1

                Rectangle {
                    anchors { fill: parent; margins: -Theme.gapSmall }
                    radius: width / 2
                    color: swatch.pressed ? Theme.pressed : swatch.hovered ? Theme.hover : "transparent"
                    border { width: swatch.isOn || swatch.visualFocus ? 4 : 0; color: swatch.isOn ? Theme.interactive : Theme.ink }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    border { width: 1; color: Theme.border }
                    gradient: Gradient {
                        GradientStop { position: 0; color: swatch.modelData.centre }
                        GradientStop { position: 0.8; color: swatch.modelData.edge }
                    }
                }
            }
        }
    }
}
