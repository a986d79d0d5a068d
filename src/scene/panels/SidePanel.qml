import QtQuick
import Movra.Scene
import Movra.Ui

/// A card that docks beside the toolbar whose toggle opened it. Its heading drags it away from there.
Card {
    id: panel

    default property alias content: body.data
    /// A `sided` feature.
    required property Feature feature
    /// The room between the toolbars, in the panel's parent.
    required property rect area
    /// A panel that comes first when both are on one side.
    property SidePanel below: null
    property alias heading: heading.text
    property alias headingId: heading.textId
    property alias actions: actions.data
    /// The panel is as tall as its content needs, within `maximumHeight` and its area.
    property real contentHeight: area.height
    property real maximumHeight: area.height

    readonly property real leftTop: area.y + (below?.feature.left.isOn ? below.height + Theme.gap : 0)
    readonly property real rightTop: area.y + (below?.feature.right.isOn ? below.height + Theme.gap : 0)
    /// The height while another panel is docked below, whose rows would otherwise move from under the pointer whenever
    /// this one's content changes.
    property real stackedHeight: maximumHeight
    property bool isStacked: false
    /// Kept while the panel fades out.
    property bool onRight: false

    width: 440
    height: Math.min(isStacked ? stackedHeight : header.height + contentHeight + Theme.gapLarge, maximumHeight,
                     area.bottom - (onRight ? rightTop : leftTop))
    opacity: 0

    Binding on onRight {
        when: panel.feature.isOn
        value: panel.feature.right.isOn
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: panel.below
        property: "isStacked"
        value: panel.feature.isOn && panel.below?.onRight === panel.onRight
    }

    OnDragObject {
        id: header

        width: parent.width
        height: Math.max(Theme.target, heading.height + Theme.gap) + Theme.gap

        Label {
            id: heading

            anchors { left: parent.left; leftMargin: Theme.gapLarge; right: actions.left; verticalCenter: parent.verticalCenter }
            font { pixelSize: 28; weight: Font.DemiBold }
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Row {
            id: actions

            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        }
    }
    Item {
        id: body

        anchors { fill: parent; topMargin: header.height; bottomMargin: Theme.gapLarge }
    }

    Item { id: leftMarker; parent: panel.parent; x: panel.area.left; y: panel.leftTop }
    Item { id: rightMarker; parent: panel.parent; x: panel.area.right; y: panel.rightTop }
    DoubleViewToggle {
        toggles: panel.feature
        hidableItems: ToggleItem { target: panel; leftPosition: leftMarker; rightPosition: rightMarker }
    }
    DraggableWindow { dragEventObject: header; setFirstOnDrag: true }
}
