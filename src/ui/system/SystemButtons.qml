import QtQuick
import Movra.Core
import Movra.Ui

/// The ways to the settings, the bug report and the about window, for a toolbar.
Row {
    readonly property alias settings: settings
    readonly property alias about: about

    spacing: 4

    IconToggle {
        id: settings
        objectName: "settingsToggle"
        icon: "settings"
        tooltipId: TextId.OpenSettings

        ToggleWindow { windowType: ToggleWindow.Settings }
    }
    IconToggle {
        objectName: "bugReportToggle"
        icon: "bug_report"
        tooltipId: TextId.ReportProblem

        ToggleWindow { windowType: ToggleWindow.Bugreport }
    }
    IconButton {
        id: about
        objectName: "aboutButton"
        icon: "info_outline"
        tooltipId: TextId.About

        AppWindowButton {}
    }
}
