import QtQuick
import Movra.Ui
import Movra.Exercises

/// The flash and the popup, over the whole scene. Neither takes the pointer.
UiAnimation {
    anchors.fill: parent
    screenColorAnimation: flash
    popup: verdict

    ScreenColorAnimation {
        id: flash

        anchors.fill: parent
        fadeInSeconds: 0.1
        holdSeconds: 0.1
        fadeOutSeconds: 0.5
        greenItem: green
        redItem: red

        Item {
            anchors.fill: parent
            visible: flash.presence > 0
            opacity: 0.2 * flash.presence

            Rectangle { id: green; objectName: "greenFlash"; anchors.fill: parent; color: Theme.positive }
            Rectangle { id: red; objectName: "redFlash"; anchors.fill: parent; color: Theme.negative }
        }
    }

    FeedbackPopup {
        id: verdict

        readonly property var restingY: ({ "Idle": 0, "Play": 136, "Play long 1": 248, "Play long 2": 312 })

        anchors.fill: parent

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: verdict.restingY[verdict.animatorState] - 24 * (1 - verdict.presence)
            width: word.implicitWidth + 96
            height: 72
            radius: height / 2
            color: verdict.background
            opacity: verdict.presence
            visible: verdict.presence > 0

            Heading { id: word; anchors.centerIn: parent; text: verdict.text; color: Theme.inverse }
        }
    }
}
