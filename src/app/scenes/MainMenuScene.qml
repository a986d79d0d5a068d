import QtQuick

Item {
    objectName: "MainMenu"
    anchors.fill: parent
}
