import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

TrialWindow {
    assembly: assemble
    select: find
    labels: label

    TrialsWindowEventsTracker {}

    DialogFrame {
        implicitWidth: assemble.visible ? 1160 : 800
        titleId: TextId.ChooseExercise
        icon: "quiz"

        RowLayout {
            spacing: Theme.gapLarge

            TestChoice { id: assemble; objectName: "assemblyTrial"; icon: "extension"; textId: TextId.ExerciseAssembly; hintId: TextId.ExerciseAssemblyTip }
            TestChoice { id: find; objectName: "selectTrial"; icon: "ads_click"; textId: TextId.Select; hintId: TextId.ExerciseSelectTip }
            TestChoice { id: label; objectName: "labelsTrial"; icon: "label"; textId: TextId.ExerciseLabels; hintId: TextId.ExerciseLabelsTip }
        }
    }
}
