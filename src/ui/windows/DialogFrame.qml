import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

/// The centred card of a window: title, close button, a column of content and a row of `buttons`.
/// Its children are laid out by a `ColumnLayout`. It is as high as they need, unless it is given a height.
Card {
    id: frame

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property WindowBase window: parent as WindowBase
    property alias titleId: heading.textId
    property alias title: heading.text
    property string icon
    property bool closable: true
    property alias spacing: body.spacing
    readonly property alias buttonRow: buttonRow
    readonly property alias closeButton: close
    /// The room above and below it in the middle of the canvas.
    readonly property real margin: ((parent?.height ?? 0) - height) / 2

    anchors.centerIn: parent
    // A tall frame moves down from under the global bar, as far as the canvas lets it.
    anchors.verticalCenterOffset: Math.max(0, Math.min(116 - margin, margin - Theme.gapSmall))
    implicitWidth: 800
    implicitHeight: Math.min(column.implicitHeight + 2 * Theme.padding + 8, (parent?.height ?? 0) - 2 * Theme.gapLarge)
    radius: 24
    elevation: 3

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Binding { target: frame.window; property: "closeButton"; value: close; when: frame.closable && frame.window }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 40; topMargin: Theme.padding }
        spacing: Theme.gapLarge

        RowLayout {
            visible: frame.title !== "" || frame.closable
            spacing: Theme.gap
            Layout.fillHeight: false

            Rectangle {
                visible: frame.icon !== ""
                implicitWidth: Theme.target
                implicitHeight: Theme.target
                radius: Theme.radius
                color: Theme.interactiveSoft

                Icon { anchors.centerIn: parent; name: frame.icon; color: Theme.interactive }
            }
            Heading { id: heading; wrapMode: Text.Wrap; maximumLineCount: 3; Layout.fillWidth: true; Layout.minimumHeight: 48 }
            IconButton {
                id: close
                objectName: "closeButton"
                visible: frame.closable
                icon: "close"
                iconColor: Theme.muted
                tooltipId: TextId.Close
                Layout.alignment: Qt.AlignTop
            }
        }
        ColumnLayout { id: body; spacing: Theme.gapLarge; Layout.fillWidth: true; Layout.fillHeight: true }
        RowLayout {
            id: buttonRow
            visible: children.length > 0
            spacing: Theme.gap
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.topMargin: Theme.gapSmall
        }
    }
}
