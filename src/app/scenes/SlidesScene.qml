import QtQuick
import QtQuick.Layouts
import Movra.Scene
import Movra.Slides
import Movra.Study
import Movra.Ui

/// A presentation over a course's model, edited or played.
ModeScene {
    id: scene

    features: [slides, objects, annotations, assembly, interaction, question, test, draw]
    bottomItems: [
        RowLayout {
            visible: !quiz.skipButtons.visible
            spacing: Theme.gap

            SlideStrip { id: strip; visible: slides.isOn }
            SlidesBar { id: bar; playPreparer: playPreparer; Layout.alignment: Qt.AlignBottom }
        }
    ]

    Feature { id: slides; name: "slides"; icon: "view_carousel"; tooltipId: TextId.ShowSlideStrip; startsOn: true }
    Feature { id: objects; name: "objects"; icon: "format_list_bulleted"; tooltipId: TextId.ShowParts; sided: true }
    Feature { id: annotations; name: "annotations"; icon: "label"; tooltipId: TextId.ShowAnnotations }
    Feature { id: assembly; name: "assembly"; icon: "open_with"; tooltipId: TextId.TakeModelApart; disabledTooltipId: TextId.WaitWhilePartsMove }
    Feature { id: interaction; name: "interaction"; icon: "back_hand"; tooltipId: TextId.MovePartsByHand; disabledTooltipId: TextId.WaitWhilePartsMove }
    Feature { id: question; name: "question"; icon: "help_outline"; tooltipId: TextId.EditSlideQuestion }
    Feature { id: test; name: "test"; icon: "quiz"; tooltipId: TextId.OpenTests }
    Feature { id: draw; name: "draw"; icon: "draw"; tooltipId: TextId.DrawOverScene }

    RegimesPresentation {
        id: regimes

        slides: slides
        objects: objects
        assembly: assembly
        interaction: interaction
        question: question
        test: test
        draw: draw
        player: bar.player
        savePresentation: bar.save
        addSlide: strip.addButton
        textView: textLayer
        questionHeader: quiz.previewHeader
        questionAnswerOptions: quiz.previewOptions
        courseControlsBlocker: blocker
    }

    PresentationPlayPreparer { id: playPreparer; regimes: regimes }

    AnnotationOverlay {
        anchors.fill: parent
        toggle: annotations.left
        topInset: scene.area.top
        bottomInset: height - scene.area.bottom
        covers: scene.covers
    }
    AssemblyControls { automatic: assembly; byHand: interaction }

    // While a presentation plays, its slides move the camera and the parts.
    Panel { id: blocker; objectName: "courseControlsBlocker"; anchors.fill: parent; visible: false }
    Item {
        id: textLayer
        anchors.fill: parent

        SlideTextPanel { addTextButton: bar.addText }
    }
    PresentationQuiz {
        id: quiz
        regimes: regimes
        questionToggles: question
        testToggles: test
        topInset: scene.area.y
        bottomInset: height - scene.area.bottom
    }
    PartsPanel { feature: objects; area: scene.area }
    DrawingToggle { toggles: draw }
}
