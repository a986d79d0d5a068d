import QtQuick
import QtQuick3D

CustomMaterial {
    property vector4d tint

    shadingMode: CustomMaterial.Unshaded
    sourceBlend: CustomMaterial.One
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    vertexShader: "shaders/Ghost.vert"
    fragmentShader: "shaders/Ghost.frag"
}
