import QtQuick
import QtQuick3D

// What WorldMirror fills: the 3D view, and over it the outline.
Item {
    id: root

    property real renderScale: 1
    property bool highQuality: true
    property bool cameraAntialiasing: true
    property color clearColor
    property bool outlined: false
    property rect outlinedArea
    property color frontColor
    property color backColor

    readonly property View3D view3D: view
    readonly property Node content: view.scene
    readonly property Camera camera: eye
    readonly property Model lines: lineBatch
    readonly property Material silhouetteMark: silhouette
    readonly property Material visibleMark: frontFaces
    readonly property Material twoSidedVisibleMark: allFaces

    anchors.fill: parent
    visible: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    View3D {
        id: view

        width: Math.max(1, Math.round(root.width * root.renderScale))
        height: Math.max(1, Math.round(root.height * root.renderScale))
        transform: Scale {
            xScale: root.width / view.width
            yScale: root.height / view.height
        }
        camera: eye
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: root.clearColor
            // Our shaders write display colours themselves.
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: root.highQuality && root.cameraAntialiasing ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: SceneEnvironment.High
        }

        PerspectiveCamera {
            id: eye
        }

        Model {
            id: lineBatch

            visible: false
            materials: CustomMaterial {
                property real pixelsHigh: view.height

                shadingMode: CustomMaterial.Unshaded
                cullMode: Material.NoCulling
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
                vertexShader: "shaders/Line.vert"
                fragmentShader: "shaders/Line.frag"
            }
        }

        OutlineMark {
            id: silhouette

            throughAll: true
            cullMode: Material.NoCulling
        }

        OutlineMark {
            id: frontFaces
        }

        OutlineMark {
            id: allFaces

            cullMode: Material.NoCulling
        }
    }

    ShaderEffect {
        readonly property real thickness: Math.max(2, root.height / 240)
        readonly property real margin: 2 * thickness + 4 / root.renderScale
        readonly property Item source: view
        // With OpenGL the view's rows run from the bottom up.
        readonly property bool flipped: GraphicsInfo.api === GraphicsInfo.OpenGL
        readonly property vector4d area: Qt.vector4d(x / root.width, flipped ? 1 - y / root.height : y / root.height,
                                                     width / root.width, (flipped ? -height : height) / root.height)
        readonly property size reach: Qt.size(thickness / root.width, thickness / root.height)
        readonly property size texel: Qt.size(1 / view.width, 1 / view.height)
        readonly property color frontColor: root.frontColor
        readonly property color backColor: root.backColor

        x: Math.max(0, Math.floor(root.outlinedArea.x - margin))
        y: Math.max(0, Math.floor(root.outlinedArea.y - margin))
        width: Math.max(0, Math.min(root.width, Math.ceil(root.outlinedArea.right + margin)) - x)
        height: Math.max(0, Math.min(root.height, Math.ceil(root.outlinedArea.bottom + margin)) - y)
        visible: root.outlined
        blending: false
        fragmentShader: "shaders/Outline.frag.qsb"
    }
}
