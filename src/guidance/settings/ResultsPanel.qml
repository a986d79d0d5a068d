import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

/// The look of `ResultsView`.
ResultsView {
    id: view

    implicitHeight: row.implicitHeight
    Layout.fillWidth: true
    savePathButton: choose

    SettingsRow {
        id: row

        width: parent.width
        textId: TextId.ResultsFolder
        // A path reads from left to right in every language.
        hint: "\u200e" + view.savePath

        Button { id: choose; objectName: "chooseResultsFolder"; icon: "folder_open"; textId: TextId.ChooseResultsFolder }
    }
}
