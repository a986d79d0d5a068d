import QtQuick
import Movra.Scene
import Movra.Ui

/// A feature's two toggles, named `name` + "Left" and + "Right". List it in the `features` of its scene.
DoubleToggle {
    id: feature

    property string name
    property string icon
    property int tooltipId: -1
    property int disabledTooltipId: -1
    /// The toggles say on which side the feature's panel is. Otherwise they act as one, and `left` speaks for both.
    property bool sided: false
    property bool startsOn: false
    readonly property bool isOn: left.isOn || right.isOn
    /// For an `InteractableSynchronized` that locks several features together.
    readonly property alias interactableEvents: events
    readonly property LinkedToggles link: LinkedToggles { toggles: feature.sided ? null : feature }

    left: IconToggle {
        objectName: feature.name + "Left"
        icon: feature.icon
        tooltipId: feature.tooltipId
        disabledTooltipId: feature.disabledTooltipId
        isOn: feature.startsOn

        ToggleInteractableEvents { id: events }
    }
    right: IconToggle {
        objectName: feature.name + "Right"
        icon: feature.icon
        tooltipId: feature.tooltipId
        disabledTooltipId: feature.disabledTooltipId
        isOn: feature.startsOn && !feature.sided
    }
}
