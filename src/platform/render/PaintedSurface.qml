import QtQuick
import QtQuick3D

// A material with a base map only.
PlainSurface {
    property vector4d basePlacement
    property vector2d baseTurn
    property alias baseTexture: baseInput.texture
    property TextureInput baseMap: TextureInput { id: baseInput }

    fragmentShader: "shaders/SurfacePainted.frag"
}
