import QtQuick3D

Model {
    id: root

    required property Texture texture
    required property bool isSky
    required property real aspect

    source: "#Rectangle"
    // Last of all that is opaque, so that only the pixels left over are painted.
    depthBias: 10000
    materials: CustomMaterial {
        property real pictureAspect: root.aspect
        property TextureInput picture: TextureInput {
            texture: root.texture
        }

        shadingMode: CustomMaterial.Unshaded
        cullMode: Material.NoCulling
        vertexShader: "shaders/Background.vert"
        fragmentShader: root.isSky ? "shaders/Sky.frag" : "shaders/Picture.frag"
    }
}
