import QtQuick3D

DirectionalLight {
    property real intensity

    brightness: intensity
}
