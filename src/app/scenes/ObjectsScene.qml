import QtQuick
import QtQuick.Layouts
import Movra.Content
import Movra.Exercises
import Movra.Scene
import Movra.Slides
import Movra.Study
import Movra.Ui

/// The study of a model's parts.
ModeScene {
    id: scene

    features: [description, objects, annotations, assembly, interaction, test, draw]
    bottomItems: [
        TourPlayer { id: tourPlayer; Layout.alignment: Qt.AlignHCenter }
    ]

    Feature { id: description; name: "description"; icon: "subject"; tooltipId: TextId.ShowDescription; sided: true; startsOn: true }
    Feature { id: objects; name: "objects"; icon: "format_list_bulleted"; tooltipId: TextId.ShowParts; sided: true }
    Feature { id: annotations; name: "annotations"; icon: "label"; tooltipId: TextId.ShowAnnotations }
    Feature { id: assembly; name: "assembly"; icon: "open_with"; tooltipId: TextId.TakeModelApart; disabledTooltipId: TextId.WaitWhilePartsMove }
    Feature { id: interaction; name: "interaction"; icon: "back_hand"; tooltipId: TextId.MovePartsByHand; disabledTooltipId: TextId.WaitWhilePartsMove }
    Feature { id: test; name: "test"; icon: "quiz"; tooltipId: TextId.OpenTests }
    Feature { id: draw; name: "draw"; icon: "draw"; tooltipId: TextId.DrawOverScene }

    ToggleEventsTracker {
        ToggleEvent { toggle: annotations.left; toggleName: "annotations_on" }
        ToggleEvent { toggle: assembly.left; toggleName: "disassembly_on" }
        ToggleEvent { toggle: interaction.left; toggleName: "manual_assembly_on" }
        ToggleEvent { toggle: draw.left; toggleName: "drawing_on" }
    }

    RegimesObjects {
        id: regimes

        description: description
        objects: objects
        assembly: assembly
        interaction: interaction
        test: test
        draw: draw
        player: tourPlayer
        onPlayRequested: play => tourPlayer.view.Play(play)
    }

    AnnotationOverlay {
        anchors.fill: parent
        toggle: annotations.left
        topInset: scene.area.top
        bottomInset: height - scene.area.bottom
        covers: scene.covers
    }
    AssemblyControls { automatic: assembly; byHand: interaction }
    DescriptionPanel { id: descriptionPanel; feature: description; area: scene.area }
    PartsPanel { feature: objects; area: scene.area; below: descriptionPanel }
    ModelExercises { regimes: regimes; testToggles: test; topInset: scene.area.y }
    DrawingToggle { toggles: draw }
}
