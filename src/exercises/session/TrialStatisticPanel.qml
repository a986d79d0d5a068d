import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

/// The card above the model while an exercise runs.
TrialStatistic {
    id: statistic

    readonly property alias cancelButton: cancel

    implicitWidth: Math.max(row.implicitWidth + 2 * Theme.gapLarge, 880)
    implicitHeight: 104
    content: card

    Card {
        id: card

        objectName: "trialStatistic"
        anchors.fill: parent
        visible: false

        PopupHeaderBlock { size: PopupHeaderBlock.Small }

        RowLayout {
            id: row

            anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
            spacing: Theme.gap

            ColumnLayout {
                spacing: 0

                Heading { textId: statistic.trialNameId; Layout.fillWidth: true }
                Caption { textId: statistic.trialTipId; Layout.fillWidth: true }
            }
            Item {
                implicitWidth: 136

                IconText { icon: "timer"; text: statistic.timer; color: Theme.muted }
            }
            Badge { implicitHeight: 48; text: statistic.currentAndAllMeshes; Layout.minimumWidth: 96 }
            IconButton { id: cancel; objectName: "cancelTrial"; icon: "close"; tooltipId: TextId.StopQuiz }
        }
    }
}
