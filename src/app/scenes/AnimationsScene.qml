import QtQuick
import QtQuick.Layouts
import Movra.Classroom
import Movra.Content
import Movra.Exercises
import Movra.Scene
import Movra.Slides
import Movra.Study
import Movra.Ui

/// An animation, played step by step.
ModeScene {
    id: scene

    features: [description, framesVertical, framesHorizontal, test, draw]
    bottomItems: [
        FrameStrip { id: frameStrip; visible: framesHorizontal.isOn; flash: sequencer.listController.flash },
        // The toolbars hide this item, and a frame that starts shows only the panel inside it.
        Item {
            id: playerArea
            implicitWidth: animationPlayer.implicitWidth
            implicitHeight: animationPlayer.implicitHeight
            Layout.alignment: Qt.AlignHCenter

            AnimationPlayer { id: animationPlayer; mediator: sequencer }
            QuestionItemsToggle {
                anchors { left: parent.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                listController: sequencer.listController
            }
        }
    ]
    overlayItems: [
        FrameSequencer { id: sequencer; anchors.fill: parent; strip: frameStrip.list; column: frameColumn.list },
        QuizOnline { id: classQuiz }
    ]

    Feature { id: description; name: "description"; icon: "subject"; tooltipId: TextId.ShowDescription; sided: true; startsOn: true }
    Feature { id: framesVertical; name: "framesVertical"; icon: "view_list"; tooltipId: TextId.ShowStepList; sided: true; startsOn: true }
    Feature { id: framesHorizontal; name: "framesHorizontal"; icon: "view_carousel"; tooltipId: TextId.ShowStepStrip }
    Feature { id: test; name: "test"; icon: "quiz"; tooltipId: TextId.OpenTests }
    Feature { id: draw; name: "draw"; icon: "draw"; tooltipId: TextId.DrawOverScene }

    ToggleEventsTracker {
        ToggleEvent { toggle: framesHorizontal.left; toggleName: "step_strip_on" }
        ToggleEvent { toggle: draw.left; toggleName: "drawing_on" }
    }

    RegimesAnimations {
        id: regimes

        description: description
        framesVertical: framesVertical
        framesHorizontal: framesHorizontal
        test: test
        draw: draw
        player: playerArea
        onPlayRequested: play => play ? animationPlayer.view.Play() : animationPlayer.view.Stop()
    }

    DescriptionPanel { id: descriptionPanel; feature: description; area: scene.area }
    FrameColumn {
        id: frameColumn
        feature: framesVertical
        area: scene.area
        below: descriptionPanel
        flash: sequencer.listController.flash
    }

    AnimationQuiz {
        readonly property bool columnOnLeft: frameColumn.x < (scene.width - frameColumn.width) / 2

        leftInset: framesVertical.isOn && columnOnLeft ? frameColumn.x + frameColumn.width : 0
        rightInset: framesVertical.isOn && !columnOnLeft ? scene.width - frameColumn.x : 0
        topInset: scene.area.y
        bottomInset: Math.max(Theme.padding, scene.height - scene.area.bottom)
        regimes: regimes
        testToggles: test
        sequencer: sequencer
        quizOnline: classQuiz
    }
    DrawingToggle { toggles: draw }
}
