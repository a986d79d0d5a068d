import QtQuick
import Movra.Core
import Movra.Ui

/// The card of one filter list; a `ToggleCanvasGroupAlpha` fades it in.
Card {
    id: panel

    required property FilterList list

    width: 340
    height: column.height + 2 * Theme.gapSmall
    opacity: 0
    visible: opacity > 0
    enabled: false
    elevation: 2

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapLarge }

        CheckBox {
            width: column.width
            textId: TextId.ConsoleAll
            isOn: panel.list.allOn
            onToggled: isOn => panel.list.SetAll(isOn)
        }
        Divider { width: column.width }
        Repeater {
            model: panel.list.labels

            CheckBox {
                required property int index
                required property string modelData

                width: column.width
                text: modelData
                isOn: panel.list.switches[index]
                onToggled: isOn => panel.list.Set(index, isOn)
            }
        }
    }
}
