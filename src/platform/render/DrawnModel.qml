import QtQuick3D

Model {
    property real radius: 0

    // Sorts translucent models by their near side, so that a shell is drawn after what it holds. Qt squares the bias.
    depthBias: -Math.sqrt(radius)
    visible: false
}
