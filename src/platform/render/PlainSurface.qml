import QtQuick
import QtQuick3D

// A material without maps. Its properties are the uniforms of shaders/Surface.frag.
CustomMaterial {
    property vector4d tint
    property vector4d glow
    property real metalness
    property real roughness
    property bool lit
    property bool blended
    property bool twoSided
    property alias studioTexture: studioInput.texture
    property TextureInput studio: TextureInput {
        id: studioInput
    }

    cullMode: twoSided ? Material.NoCulling : Material.BackFaceCulling
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    vertexShader: "shaders/Surface.vert"
    fragmentShader: "shaders/SurfacePlain.frag"
}
