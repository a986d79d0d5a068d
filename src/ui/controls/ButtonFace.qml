import QtQuick
import Movra.Ui

/// The background of a button of any kind.
ControlFace {
    readonly property int kind: (control as ButtonBase).kind
    readonly property bool filled: kind === ButtonBase.Main || kind === ButtonBase.Destructive
    /// What can be read on a filled face.
    readonly property color contentColor: control.usable ? Theme.inverse : Theme.ink

    restColor: !filled ? (kind === ButtonBase.Flat ? "transparent" : Theme.card)
             : !control.usable ? Theme.border
             : kind === ButtonBase.Main ? Theme.interactive : Theme.negative
    border.width: kind === ButtonBase.Standard ? 2 : 0
    border.color: Theme.border
}
