import QtQuick
import Movra.Core
import Movra.Ui

/// Shows the master volume's slider below itself while the pointer is near.
Item {
    readonly property alias hover: button.hover

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    GlobalButton {
        id: button
        objectName: "globalVolume"
        icon: slider.value > 0 ? "volume_up" : "volume_off"
        tooltipId: TextId.SoundVolume
        onClicked: reveal.Show()

        OnToggleHover { id: buttonHover }
    }

    Card {
        anchors { top: button.bottom; topMargin: 12; horizontalCenter: button.horizontalCenter }
        visible: false
        width: Theme.target + Theme.gap
        height: 328
        elevation: 2

        OnSliderHover { id: cardHover }

        Slider {
            id: slider
            objectName: "masterVolume"
            anchors { fill: parent; topMargin: Theme.gapSmall; bottomMargin: Theme.target + Theme.gapSmall }
            vertical: true
            Accessible.name: button.Accessible.name

            OnSliderHover { id: sliderHover }
            SliderImage { target: mute; spriteOn: "volume_mute"; spriteOff: "volume_off" }

            // Inside the slider, so that moving onto it does not count as leaving.
            IconToggle {
                id: mute
                objectName: "mute"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
                tinted: false
                tooltipId: TextId.UnmuteSound
                tooltipOnId: TextId.MuteSound

                ToggleSlider { slider: slider }
            }
        }
    }

    OnHover { id: reveal; toggleHover: buttonHover; backgroundHover: cardHover; sliderHover: sliderHover }
    MasterVolumeView { volumeSlider: slider }
}
