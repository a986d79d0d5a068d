import QtQuick3D

// Leaves the colours of the picture alone and writes into its alpha; see shaders/Outline.frag.
CustomMaterial {
    property bool throughAll: false

    shadingMode: CustomMaterial.Unshaded
    sourceBlend: throughAll ? CustomMaterial.Zero : CustomMaterial.One
    destinationBlend: throughAll ? CustomMaterial.SrcColor : CustomMaterial.OneMinusSrcColor
    vertexShader: "shaders/OutlineMark.vert"
    fragmentShader: "shaders/OutlineMark.frag"
}
