import QtQuick
import Movra.Slides
import Movra.Ui

DrawingWindow {
    id: window

    brush: canvas
    sideButtons: [left, right]
    finish: finishButton

    Rectangle { anchors.fill: parent; color: Theme.page }
    BrushController {
        id: canvas

        // The picture keeps its proportions when the window is resized.
        readonly property real zoom: Math.min(window.width / Math.max(1, pictureSize.width), window.height / Math.max(1, pictureSize.height))

        anchors { centerIn: parent; alignWhenCentered: false }
        width: pictureSize.width * zoom
        height: pictureSize.height * zoom

        DrawInputHandler { anchors.fill: parent; brush: canvas }
    }
    DrawingPanel {
        id: panel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        brush: canvas
    }
    Exit { id: left; objectName: "stopDrawingLeft"; x: Theme.padding }
    Exit { id: right; objectName: "stopDrawingRight"; x: parent.width - width - Theme.padding }
    Button {
        id: finishButton
        objectName: "finishDrawing"
        anchors { left: panel.right; leftMargin: Theme.gap; verticalCenter: panel.verticalCenter }
        kind: Button.Main
        textId: TextId.Finish
    }

    component Exit: IconToggle {
        y: (parent.height - height) / 2
        isOn: true
        icon: "edit_off"
        tooltipId: TextId.StopDrawing

        Card { anchors { fill: parent; margins: -Theme.gapSmall } z: -1; radius: Theme.radius + 4; enabled: false }
    }
}
