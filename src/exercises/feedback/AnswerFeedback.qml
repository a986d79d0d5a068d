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

        // A solid card that can be read from the back of a classroom: it slides in and out, but never fades.
        Item {
            objectName: "answerVerdict"
            anchors.horizontalCenter: parent.horizontalCenter
            y: verdict.restingY[verdict.animatorState] - 24 * (1 - verdict.presence)
            width: word.implicitWidth + 4 * Theme.gapLarge
            height: word.implicitHeight + 2 * Theme.gapLarge
            visible: verdict.animatorState !== "Idle"

            Shadow { anchors.fill: parent; radius: Theme.radius; blur: 24; offset: 6; color: Qt.alpha(Theme.ink, 0.3) }
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: verdict.background }
            Heading {
                id: word

                anchors.centerIn: parent
                text: verdict.text
                color: Theme.inverse
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
        }
    }
}
