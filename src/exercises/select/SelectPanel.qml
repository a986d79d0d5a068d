import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

/// The name of the part to find at the lower edge, and the confirm button at the selected part.
TrialSelect {
    property alias askedName: asked.text

    anchors.fill: parent
    content: panel
    confirmSelection: confirm
    skip: skipButton
    debugRect: overPart

    Item {
        id: panel

        anchors.fill: parent
        visible: false

        Card {
            anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
            width: Math.min(Math.max(row.implicitWidth + 2 * Theme.gapLarge, 760), 1500)
            height: 104

            RowLayout {
                id: row

                anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
                spacing: Theme.gap

                Icon { name: "search"; size: 44; color: Theme.interactive }
                Heading { id: asked; objectName: "askedPart"; font.pixelSize: Theme.fontTitle; Layout.fillWidth: true }
                Button { id: skipButton; objectName: "skipPart"; textId: TextId.SkipQuizQuestion }
            }
        }

        Item { id: overPart }
        Button { id: confirm; objectName: "confirmPart"; kind: Button.Main; icon: "check"; textId: TextId.ConfirmChosenPart }
    }
}
