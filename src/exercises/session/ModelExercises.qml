import QtQuick
import Movra.Ui
import Movra.Scene
import Movra.Exercises

/// All that the objects mode needs for its exercises: their panels, and what starts, stops and makes room for one.
Item {
    id: exercises

    required property RegimesObjects regimes
    required property DoubleToggle testToggles
    /// Room kept free for the mode's own controls.
    property real topInset: Theme.gapLarge

    anchors.fill: parent

    TrialPreparer { objectsRegimes: exercises.regimes }
    TrialToggle {
        toggle: exercises.testToggles.left
        trialAssembly: assembly
        trialSelect: select
        trialLabel: labels
        cancelTrial: statistic.cancelButton
    }

    TrialStatisticPanel {
        id: statistic

        anchors { top: parent.top; topMargin: exercises.topInset; left: parent.left; leftMargin: Theme.gapLarge }
        skipButton: select.skip
    }

    // The pieces themselves are all that the assembly shows.
    TrialAssembly { id: assembly; content: Item { parent: assembly; visible: false } }
    SelectPanel { id: select; askedName: statistic.currentMeshName }
    LabelsPanel { id: labels }
}
