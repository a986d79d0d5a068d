import QtQuick
import Movra.Core
import Movra.Ui

/// What switch, check box and radio button share: an indicator with a caption beside it.
Toggle {
    id: control

    property int textId: -1
    property string text: textId >= 0 ? Texts.get(textId) : ""
    property alias indicator: slot.data
    property real indicatorWidth: 36
    property real indicatorHeight: 36

    implicitWidth: indicatorWidth + (text ? Theme.gap + Math.ceil(ruler.advanceWidth) + 2 : 0)
    implicitHeight: Math.max(Theme.target, label.implicitHeight + Theme.gap)
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: isOn

    TextMetrics { id: ruler; font: label.font; text: control.text }
    Item {
        id: slot
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: control.indicatorWidth
        height: control.indicatorHeight
    }
    Label {
        id: label
        anchors { left: slot.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
        text: control.text
        wrapMode: Text.Wrap
    }
}
