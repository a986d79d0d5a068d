import QtQuick
import Movra.Scene
import Movra.Ui

/// An animation, played step by step.
ModeScene {
    id: scene

    features: [description, framesVertical, framesHorizontal, test, draw]

    Feature { id: description; name: "description"; icon: "subject"; tooltipId: TextId.ShowDescription; sided: true; startsOn: true }
    Feature { id: framesVertical; name: "framesVertical"; icon: "view_list"; tooltipId: TextId.ShowStepList; sided: true }
    Feature { id: framesHorizontal; name: "framesHorizontal"; icon: "view_carousel"; tooltipId: TextId.ShowStepStrip }
    Feature { id: test; name: "test"; icon: "quiz"; tooltipId: TextId.OpenTests }
    Feature { id: draw; name: "draw"; icon: "draw"; tooltipId: TextId.DrawOverScene }

    RegimesAnimations {
        id: regimes

        description: description
        framesVertical: framesVertical
        framesHorizontal: framesHorizontal
        test: test
        draw: draw
    }

    DescriptionPanel { id: descriptionPanel; feature: description; area: scene.area }
}
