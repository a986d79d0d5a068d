import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Exercises
import Movra.Scene
import Movra.Ui

/// What the three mode scenes share: the header, a toolbar on each side, and places for everything else.
/// A scene's own items lie between the model and the toolbars, in the order in which they are declared.
Item {
    id: scene

    default property alias content: contentLayer.data
    /// The toolbars' toggles, from the top.
    property list<Feature> features
    /// Centred at the lower edge, one above the other: players, strips of frames or slides, answers.
    property alias bottomItems: bottomBar.data
    /// Centred below the header: the task of an exercise, the question of a quiz.
    property alias topItems: topBar.data
    /// Above everything else of the scene.
    property alias overlayItems: overlay.data

    /// The free room between the toolbars, below the header and above the bottom items.
    readonly property rect area: Qt.rect(120, 120, width - 240, bottomBar.y - 120 - (bottomBar.height > 0 ? Theme.gap : 0))
    /// What hides the model at the sides.
    readonly property list<Item> covers: [leftToolbar, rightToolbar,
                                          ...Array.from(contentLayer.children).filter(item => item instanceof SidePanel)]
    readonly property alias header: header

    anchors.fill: parent

    GetActiveModeStarter {}
    PdfTrialListener {}
    RelatedCoursesInModes { relatedCoursesView: related; toggleObject: header.relatedToggle }
    LowerGraphicOnLowFps {}

    Item { id: contentLayer; anchors.fill: parent }
    ColumnLayout {
        id: topBar

        x: (parent.width - width) / 2
        y: scene.area.y
        spacing: Theme.gap
    }
    ColumnLayout {
        id: bottomBar

        x: (parent.width - width) / 2
        y: parent.height - height - Theme.gapLarge
        spacing: Theme.gap
    }
    SideToolbar { id: leftToolbar; objectName: "leftToolbar"; onLeft: true; toggles: Array.from(scene.features, feature => feature.left) }
    SideToolbar { id: rightToolbar; objectName: "rightToolbar"; onLeft: false; toggles: Array.from(scene.features, feature => feature.right) }
    Card {
        x: (parent.width - width) / 2
        y: scene.area.y
        width: Math.min(Math.max(related.implicitWidth, 320) + 2 * Theme.gapLarge, scene.area.width)
        height: related.implicitHeight + Theme.gap
        visible: header.relatedToggle.isOn && header.relatedToggle.visible
        elevation: 2

        RelatedCoursesStrip { id: related; anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge; topMargin: 12 } }
    }
    ModeHeader { id: header }
    Item { id: overlay; anchors.fill: parent }
    AnswerFeedback {}
}
