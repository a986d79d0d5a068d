import QtQuick
import Movra.Core
import Movra.Ui

/// The ways to the settings, the bug report and the about window, for a toolbar.
Row {
    spacing: 4

    IconToggle {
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
        objectName: "aboutButton"
        icon: "info_outline"
        tooltipId: TextId.About

        AppWindowButton {}
    }
}
