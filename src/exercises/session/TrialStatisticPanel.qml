import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

/// The card of the running exercise; narrow, so that it fits in a corner that the scattered model leaves free.
TrialStatistic {
    id: statistic

    readonly property alias cancelButton: cancel

    implicitWidth: 440
    implicitHeight: column.implicitHeight + Theme.gapSmall + Theme.gapLarge
    content: card

    Card {
        id: card

        objectName: "trialStatistic"
        anchors.fill: parent
        visible: false

        ColumnLayout {
            id: column

            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.gapLarge; rightMargin: Theme.gap; topMargin: Theme.gapSmall }
            spacing: 0

            RowLayout {
                Heading { textId: statistic.trialNameId; Layout.fillWidth: true }
                IconButton { id: cancel; objectName: "cancelTrial"; icon: "close"; tooltipId: TextId.StopQuiz }
            }
            Paragraph { textId: statistic.trialTipId; color: Theme.muted; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.topMargin: Theme.gap

                Icon { name: "timer"; size: 30; color: Theme.muted }
                Label { text: statistic.timer; Layout.fillWidth: true }
                Badge { implicitHeight: 44; text: statistic.currentAndAllMeshes; Layout.minimumWidth: 96 }
            }
        }
    }
}
