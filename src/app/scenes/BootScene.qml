import QtQuick

/// What stays on screen in every scene, above the windows.
Item {
    anchors.fill: parent
    z: 200
}
