import QtQuick
import Movra.Ui
import Movra.Classroom

StatusSidePanelBase {
    id: panel

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    Card { anchors.fill: parent }

    Column {
        id: column

        padding: Theme.gapLarge
        spacing: Theme.gapSmall

        Heading { text: panel.stopwatchText }
        Label { text: panel.questionsText }
        Label { text: panel.correctNumText; color: Theme.positive }
        Label { text: panel.incorrectNumText; color: Theme.negative }
    }
}
