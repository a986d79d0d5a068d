import QtQuick
import Movra.Core
import Movra.Ui
import Movra.Content
import Movra.Guidance

/// What stays on screen in every scene, above the windows.
Item {
    anchors.fill: parent
    z: 200

    DevModeStarter {
        objectName: "devModeSpot"
        anchors { right: parent.right; bottom: parent.bottom }

        BrandItemSize { name: "DevModeSpot" }
    }

    FpsView {
        id: fpsView
        anchors { right: parent.right; rightMargin: Theme.target; bottom: parent.bottom; bottomMargin: Theme.gapLarge }

        BrandItemSize { name: "FpsView" }
        Rectangle { anchors { fill: parent; margins: 4 } radius: height / 2; color: Theme.ink }
        Caption { objectName: "fps"; anchors.centerIn: parent; text: fpsView.fps; color: Theme.inverse }
    }

    ConsoleView { anchors.fill: parent }

    GlobalButtonBar {
        id: globalBar

        anchors { right: parent.right; top: parent.top; margins: Theme.gapLarge }

        OnlineToggle {}
        NotificationsButton {}
        TrainingCenterToggle { id: trainingToggle; panel: trainingCenter }
        SystemButtons { id: systemButtons }
    }
    TrainingCenter {
        id: trainingCenter

        anchors { right: globalBar.right; top: globalBar.bottom; topMargin: Theme.gap }
        trainingCenterToggle: trainingToggle
    }

    ButtonClicksTracker { ButtonEvent { button: systemButtons.about; buttonName: "about_click" } }
    ToggleEventsTracker { ToggleEvent { toggle: systemButtons.settings; toggleName: "settings_on" } }
}
