import QtQuick3D

Texture {
    property bool repeatsAcross: false
    property bool repeatsDown: false

    tilingModeHorizontal: repeatsAcross ? Texture.Repeat : Texture.ClampToEdge
    tilingModeVertical: repeatsDown ? Texture.Repeat : Texture.ClampToEdge
    mipFilter: generateMipmaps ? Texture.Linear : Texture.None
}
