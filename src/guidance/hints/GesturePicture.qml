import QtQuick
import Movra.Guidance
import Movra.Ui

/// A mouse or fingertips that make one gesture, over and over.
Rectangle {
    id: picture

    required property int gesture
    property bool byTouch: false

    readonly property bool turns: gesture === CameraControlGestureStep.CameraRotation
    readonly property bool moves: gesture === CameraControlGestureStep.CameraMovement
    readonly property bool zooms: gesture === CameraControlGestureStep.CameraZoom
    readonly property bool taps: gesture === CameraControlGestureStep.DoubleTap
    /// From 0 to 1 in each round.
    property real time: 0
    readonly property real swing: Math.sin(2 * Math.PI * time)
    readonly property bool pressed: !taps || time < 0.12 || (time > 0.22 && time < 0.34) || time > 0.9

    width: parent.width
    height: 240
    radius: 20
    color: Theme.ink
    visible: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    NumberAnimation on time { from: 0; to: 1; duration: 2000; loops: Animation.Infinite; running: picture.visible }

    Icon {
        anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
        name: "view_in_ar"
        size: 112
        color: Theme.interactiveSoft
        rotation: picture.turns ? 30 * picture.swing : 0
        scale: picture.zooms ? 1 + 0.3 * picture.swing : picture.taps && picture.time < 0.34 ? 0.7 : 1
        transform: Translate { x: picture.moves ? 32 * picture.swing : 0 }
    }
    Item {
        x: 140 + (picture.turns || picture.moves ? 40 * picture.swing : 0)
        y: parent.height / 2

        Rectangle {
            anchors.centerIn: parent
            visible: !picture.byTouch
            width: 96
            height: 148
            radius: 48
            color: Theme.card

            MouseButton { visible: (picture.turns || picture.taps) && picture.pressed }
            MouseButton { visible: picture.moves; x: width }
            Rectangle { x: 47; width: 2; height: 68; color: Theme.ink }
            Rectangle { y: 68; width: parent.width; height: 2; color: Theme.ink }
            Rectangle {
                x: 38
                y: 18 - (picture.zooms ? 6 * picture.swing : 0)
                width: 20
                height: 36
                radius: 10
                color: picture.zooms ? Theme.interactive : Theme.card
                border { width: 2; color: Theme.ink }
            }
        }
        Row {
            anchors.centerIn: parent
            visible: picture.byTouch
            spacing: picture.zooms ? 48 + 40 * picture.swing : Theme.gapSmall

            Fingertip {}
            Fingertip { visible: picture.moves || picture.zooms }
        }
    }

    component MouseButton: Item {
        width: 48
        height: 68
        clip: true

        Rectangle { x: -parent.x; width: 96; height: 148; radius: 48; color: Theme.interactive; border { width: 3; color: Theme.card } }
    }
    component Fingertip: Rectangle {
        width: 64
        height: 64
        radius: 32
        color: picture.pressed ? Theme.interactive : "transparent"
        border { width: 5; color: Theme.card }
    }
}
