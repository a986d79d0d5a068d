import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

/// The look of `TrainingCenterView`.
TrainingCenterView {
    objectName: "trainingCenter"
    implicitWidth: 680
    implicitHeight: column.implicitHeight + 2 * Theme.gapLarge
    visible: false
    tutorialsListView: list
    close: closeButton

    Card { anchors.fill: parent; radius: 20; elevation: 2 }
    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
        spacing: Theme.gapSmall

        RowLayout {
            Heading { textId: TextId.TrainingCenter; Layout.fillWidth: true; Layout.leftMargin: Theme.gapSmall }
            IconButton { id: closeButton; objectName: "closeTrainingCenter"; icon: "close"; iconColor: Theme.muted; tooltipId: TextId.Close }
        }
        Paragraph { textId: TextId.TrainingCenterHint; color: Theme.muted; Layout.fillWidth: true; Layout.margins: Theme.gapSmall; Layout.topMargin: 0 }
        TutorialsListView {
            id: list

            implicitHeight: rows.implicitHeight
            Layout.fillWidth: true
            contentRoot: rows

            Column { id: rows; width: parent.width; spacing: Theme.gapSmall }
        }
    }
}
