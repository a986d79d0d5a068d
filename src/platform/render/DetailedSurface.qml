import QtQuick
import QtQuick3D

// A material with every map; those it lacks are white.
PaintedSurface {
    property real cutoff
    property real bumpStrength
    property real detailGain

    property vector4d detailPlacement
    property vector2d detailTurn
    property alias detailTexture: detailInput.texture
    property TextureInput detailMap: TextureInput { id: detailInput }

    property vector4d glowPlacement
    property vector2d glowTurn
    property alias glowTexture: glowInput.texture
    property TextureInput glowMap: TextureInput { id: glowInput }

    property vector4d finishPlacement
    property vector2d finishTurn
    property alias finishTexture: finishInput.texture
    property TextureInput finishMap: TextureInput { id: finishInput }

    property vector4d bumpPlacement
    property vector2d bumpTurn
    property alias bumpTexture: bumpInput.texture
    property TextureInput bumpMap: TextureInput { id: bumpInput }

    property vector4d occlusionPlacement
    property vector2d occlusionTurn
    property alias occlusionTexture: occlusionInput.texture
    property TextureInput occlusionMap: TextureInput { id: occlusionInput }

    fragmentShader: "shaders/SurfaceDetailed.frag"
}
