import QtQuick
import Movra.Scene
import Movra.Ui

/// The title and text of the course, the selected part or the current step.
SidePanel {
    id: panel

    objectName: "descriptionPanel"
    heading: view.title
    contentHeight: text.height + view.anchors.bottomMargin
    maximumHeight: 460
    stackedHeight: 300
    actions: [
        IconButton { id: smaller; objectName: "smallerText"; icon: "remove"; iconColor: Theme.muted; tooltipId: TextId.SmallerText },
        IconButton { id: larger; objectName: "largerText"; icon: "add"; iconColor: Theme.muted; tooltipId: TextId.LargerText }
    ]

    // Towards the canvas, or where a right-to-left text ends.
    ResizeGrip { id: grip; objectName: "descriptionGrip"; parent: panel; atLeft: panel.onRight || LayoutMirroring.enabled }
    data: ScalableWindow { dragEventObject: grip; minSize: Qt.size(360, 200); maxSize: Qt.size(1100, 900) }

    DescriptionView {
        id: view

        // The text stops above the grip, so that no line runs under it.
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapSmall; bottomMargin: grip.height - Theme.gapLarge }
        scrollView: scroll

        ScrollView {
            id: scroll

            objectName: "descriptionScroll"
            anchors.fill: parent
            scrollbar { thickness: 12; color: Theme.muted }

            RichLabel {
                id: text

                objectName: "descriptionText"
                width: parent.width
                markup: view.markup
                font.pixelSize: size.fontSize
                lineHeight: 1.12
            }
        }
        DescriptionFontSizeController { id: size; increaseButton: larger; decreaseButton: smaller }
    }
}
