import QtQuick
import Movra.Guidance
import Movra.Ui

/// The way to the training center, for a toolbar.
IconToggle {
    id: toggle

    required property Item panel

    objectName: "trainingCenterToggle"
    icon: "school"
    tooltipId: TextId.TrainingCenter

    ToggleContent { content: [toggle.panel]; closeOnScreenClick: true }
}
