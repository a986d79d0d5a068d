import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// An opaque page with a title, a body, and a row of `buttons` at its foot.
Panel {
    default property alias content: body.data
    property alias buttons: foot.data
    property alias titleId: title.textId

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.page }

    Heading {
        id: title

        anchors { top: parent.top; topMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
        height: 80
        font.pixelSize: Theme.fontTitle
    }

    Item {
        id: body

        anchors { top: title.bottom; bottom: foot.top; left: foot.left; right: foot.right; topMargin: Theme.gapLarge; bottomMargin: Theme.gapLarge }
    }

    RowLayout {
        id: foot

        anchors { bottom: parent.bottom; bottomMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
        width: 1824
        height: 72
        spacing: Theme.gap
    }
}
