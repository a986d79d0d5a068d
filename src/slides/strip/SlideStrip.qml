import QtQuick
import Movra.Slides
import Movra.Ui

/// The slides side by side, and the button that adds one.
SlidesListView {
    objectName: "slideStrip"
    implicitWidth: 1216
    implicitHeight: 156
    scrollView: scroll
    content: row
    addButton: add

    // Only as long as its slides, so that it hides little of the model.
    Card {
        id: card
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.min(row.width + 24, parent.width)
        radius: Theme.radius + 4
    }
    ScrollView {
        id: scroll
        anchors { fill: card; margins: 12; bottomMargin: 0 }
        vertical: false
        gutter: 20

        Row {
            id: row
            height: parent.height
            spacing: Theme.gapSmall

            IconButton {
                id: add
                objectName: "addSlide"
                width: 96
                height: row.height
                kind: ButtonBase.Standard
                radius: 12
                icon: "add"
                iconColor: Theme.interactive
                tooltipId: TextId.AddSlide
            }
        }
    }
}
