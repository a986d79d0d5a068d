import QtQuick
import Movra.Core
import Movra.Ui

/// The way to the log testers, in developer mode only. They hear their keys while the panel is open.
Item {
    // Beside the frame counter.
    anchors { right: parent.right; rightMargin: 224; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
    width: toggle.width
    height: toggle.height
    z: 1

    DeleteIfNoDevMode {}
    ToggleSwitchForArray { control: toggle; objects: [panel] }

    Chip { id: toggle; icon: "bug_report"; text: "Log tests" }

    Card {
        id: panel
        anchors { right: parent.right; bottom: toggle.top; bottomMargin: Theme.gapSmall }
        visible: false
        width: 480
        height: column.height + 2 * Theme.gapLarge
        elevation: 2

        LogTester { id: loadTest }
        LogTester2 { id: failures }
        FpsCalculator { id: frameRate }

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapLarge }
            spacing: Theme.gapSmall

            Caption { text: "Keys Q W E R A S D X and F2 write to the log" }
            Caption { text: "Average: " + frameRate.averageFps.toFixed(1) + " FPS" }
            Button { width: column.width; text: "Run the load test"; interactable: !loadTest.running; onClicked: loadTest.BeginTest() }
            Button { width: column.width; text: "Use a missing object"; onClicked: failures.MoveTargetToOrigin() }
            Button { width: column.width; text: "Read past a list's end"; onClicked: failures.ReadPastTheEnd() }
            Button { width: column.width; text: "Throw an error"; onClicked: failures.Throw() }
        }
    }
}
