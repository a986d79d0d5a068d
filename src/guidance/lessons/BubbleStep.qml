import QtQuick
import Movra.Guidance

/// A composite step with its bubble. It has a next button unless it waits for an action.
CompositeTutorialStep {
    id: step

    property alias side: bubble.side
    property alias hasNext: bubble.hasNext
    property alias bubbleWidth: bubble.width

    anchors.fill: parent
    textPopup: bubble
    targetTextOffset: [Qt.point(0, 32), Qt.point(0, -32), Qt.point(-32, 0), Qt.point(32, 0)][side]

    TutorialBubble { id: bubble; side: TutorialTextPopup.Below; hasNext: !step.stepFinishCondition }
}
