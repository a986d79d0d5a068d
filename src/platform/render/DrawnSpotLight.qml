import QtQuick3D

SpotLight {
    property real intensity

    // Qt counts in centimetres; together these give intensity / (distance² + 0.01).
    brightness: intensity / 100
    constantFade: 0.0001
    quadraticFade: 100
}
