import QtQuick
import Movra.Study

/// The labels of the model's parts. It fills the canvas, below the panels, and lets the pointer through.
AnnotationView {
    markerTemplate: AnnotationLabel { lineLayer: lines; pointLayer: points }
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item { id: lines; z: -2 }
    Item { id: points; z: -1 }
}
