import QtQuick3D

// Draws a model twice more after everything else, the depth biases fixing the order.
Node {
    id: root

    required property Model model
    required property Material silhouetteMark
    required property Material visibleMark

    Model {
        geometry: root.model.geometry
        materials: root.silhouetteMark
        depthBias: -10000
    }

    Model {
        geometry: root.model.geometry
        materials: root.visibleMark
        depthBias: -20000
    }
}
