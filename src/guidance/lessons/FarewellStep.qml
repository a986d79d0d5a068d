import QtQuick
import Movra.Guidance
import Movra.Ui

/// Leaves a card on screen that sums the tutorial up.
ShowSceneObjectsStep {
    property alias textId: card.textId

    anchors.fill: parent
    sceneObjects: [farewell]

    Panel {
        id: farewell

        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.6) }
        TutorialCard {
            id: card

            icon: "check_circle"
            iconColor: Theme.positive
            titleId: TextId.TutorialCompleted

            Button { objectName: "closeTutorial"; kind: Button.Main; textId: TextId.Close; ClickDisable { content: [farewell] } }
        }
    }
}
