import QtQuick
import Movra.Scene
import Movra.Slides
import Movra.Ui

/// The controls of a presentation: text, files and play while editing; back, forward and finish while playing.
Toolbar {
    id: bar

    property alias playPreparer: switcher.playPreparer
    readonly property alias addText: addText
    readonly property alias save: save
    readonly property alias player: player

    readonly property list<QtObject> behaviours: [
        EditorFeaturesSwitcher {
            id: switcher
            playButton: play
            finishButton: finish
            editingElements: [editing]
            playbackElements: [finish]
        },
        SlidesFileButtons { saveButton: save; openButton: open },
        SlidesSwitchButtons { id: navigation; nextButtons: [next]; previousButtons: [previous] }
    ]

    Row {
        id: editing
        spacing: 4

        // The room stays, so that the bar is the same on every slide.
        Item {
            width: Theme.target
            height: Theme.target

            Icon { anchors.centerIn: parent; visible: !addText.visible; name: addText.icon; opacity: Theme.disabledOpacity }
            IconButton { id: addText; objectName: "addText"; icon: "text_fields"; tooltipId: TextId.AddSlideText }
        }
        IconButton { id: open; objectName: "openPresentation"; icon: "folder_open"; tooltipId: TextId.OpenPresentation }
        IconButton { id: save; objectName: "savePresentation"; icon: "save"; tooltipId: TextId.SavePresentation }
        Button { id: play; objectName: "playPresentation"; kind: Button.Main; icon: "play_arrow"; textId: TextId.PlayPresentation }
    }
    Row {
        id: player
        visible: false

        IconButton { id: previous; objectName: "previousSlide"; icon: "chevron_left"; directional: true; tooltipId: TextId.PreviousSlide }
        Label {
            objectName: "slideCounter"
            width: Math.max(80, implicitWidth)
            height: Theme.target
            horizontalAlignment: Text.AlignHCenter
            text: navigation.position
        }
        IconButton { id: next; objectName: "nextSlide"; icon: "chevron_right"; directional: true; tooltipId: TextId.NextSlide }
    }
    Button { id: finish; objectName: "finishPlaying"; visible: false; icon: "stop"; textId: TextId.Finish }
}
