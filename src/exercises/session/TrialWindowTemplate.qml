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
        implicitWidth: Math.max(800, cards.implicitWidth + 80)
        titleId: TextId.ChooseExercise
        icon: "quiz"

        // A positioner, since a layout kept the room of a card hidden as the window was made.
        Item {
            implicitHeight: cards.height
            Layout.fillWidth: true

            Row {
                id: cards
                spacing: Theme.gapLarge
                anchors.horizontalCenter: parent.horizontalCenter

                TestChoice { id: assemble; objectName: "assemblyTrial"; width: 344; icon: "extension"; textId: TextId.ExerciseAssembly; hintId: TextId.ExerciseAssemblyTip }
                TestChoice { id: find; objectName: "selectTrial"; width: 344; icon: "ads_click"; textId: TextId.Select; hintId: TextId.ExerciseSelectTip }
                TestChoice { id: label; objectName: "labelsTrial"; width: 344; icon: "label"; textId: TextId.ExerciseLabels; hintId: TextId.ExerciseLabelsTip }
            }
        }
    }
}
