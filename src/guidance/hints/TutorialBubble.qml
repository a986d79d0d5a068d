import QtQuick
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The look of `TutorialTextPopup`. Without a target it stands at the foot of the screen.
TutorialTextPopup {
    id: bubble

    property bool hasNext: true
    /// For a bubble whose step sets no text.
    property int textId: -1

    objectName: "tutorialBubble"
    x: (parent.width - width) / 2
    y: parent.height - height - Theme.gapLarge
    width: 560
    height: label.height + buttons.height + Theme.padding + 2 * Theme.gap
    visible: false
    opacity: 0
    textLabel: label
    skipButton: skip
    nextButton: next

    Card { anchors.fill: parent; radius: 20; elevation: 2 }
    Rectangle {
        visible: bubble.tip.x !== 0 || bubble.tip.y !== 0
        x: bubble.tip.x - width / 2
        y: bubble.tip.y - height / 2
        width: 24
        height: 24
        radius: 3
        rotation: 45
        antialiasing: true
        color: Theme.card
    }
    TutorialTextLabel {
        id: label

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        height: paragraph.height
        text: bubble.textId >= 0 ? Texts.get(bubble.textId) : ""

        Paragraph { id: paragraph; width: parent.width; text: label.text; font.pixelSize: 26 }
    }
    Item {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; leftMargin: Theme.gapSmall }
        height: Theme.target

        Button { id: skip; objectName: "skipTutorial"; anchors.left: parent.left; kind: Button.Flat; textId: TextId.SkipTutorial }
        Button { id: next; objectName: "nextTutorialStep"; anchors.right: parent.right; visible: bubble.hasNext; kind: Button.Main; textId: TextId.NextTutorialStep }
    }
}
