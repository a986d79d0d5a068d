import QtQuick
import Movra.Core
import Movra.Ui

/// A push button with a caption and an optional icon; `kind` chooses its emphasis.
ButtonBase {
    id: control

    property int textId: -1
    property string text: textId >= 0 ? Texts.get(textId) : ""
    property string icon

    implicitWidth: Math.max(kind === ButtonBase.Flat ? Theme.target : 144, caption.naturalWidth + 48)
    implicitHeight: Theme.target
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: text

    ButtonFace { id: face; control: control }
    IconText {
        id: caption
        icon: control.icon
        text: control.text
        maximumWidth: control.width - 24
        color: face.filled ? face.contentColor : control.kind === ButtonBase.Flat ? Theme.interactive : Theme.ink
    }
    SelectableSound {}
}
