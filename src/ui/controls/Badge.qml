import QtQuick
import Movra.Ui

/// A small pill with a count or a status.
Rectangle {
    property alias text: label.text
    property alias textId: label.textId
    property alias textColor: label.color

    implicitWidth: Math.max(height, label.implicitWidth + 24)
    implicitHeight: 36
    radius: height / 2
    color: Theme.interactiveSoft

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.interactiveStrong
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
