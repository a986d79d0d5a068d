import QtQuick
import Movra.Content
import Movra.Guidance
import Movra.Scene
import Movra.Ui

/// The course's name and what belongs to the view as a whole, at the top left of a mode scene.
Toolbar {
    id: header

    readonly property alias relatedToggle: related
    readonly property MoveOnModeStart slideIn: MoveOnModeStart { move: Qt.point(0, 144) }
    readonly property BackgroundPicker picker: BackgroundPicker {
        parent: header
        anchors.right: parent.right
        y: header.height + Theme.gap
        visible: false
    }

    anchors { left: parent.left; leftMargin: Theme.gapLarge }
    y: Theme.gapLarge - 144 + slideIn.offset.y

    ButtonClicksTracker { ButtonEvent { button: resetCamera; buttonName: "reset_camera_click" } }
    ToggleEventsTracker {
        ToggleEvent { toggle: backgrounds; toggleName: "backgrounds_on" }
        ToggleEvent { toggle: related; toggleName: "related_courses_on" }
    }

    CourseTitle {
        id: course

        width: name.width + 2 * Theme.gap
        height: Theme.target

        Heading {
            id: name

            objectName: "courseTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 720)
            text: course.title
        }
    }
    Divider { vertical: true }
    IconButton {
        id: resetCamera

        objectName: "resetCamera"
        icon: "center_focus_strong"
        tooltipId: TextId.ResetCamera

        CameraResetButton {}
    }
    IconToggle {
        id: backgrounds

        objectName: "backgrounds"
        icon: "wallpaper"
        tooltipId: TextId.ChooseBackground
        visible: header.picker.available

        EnableOnToggle { target: header.picker }
        OutsideClickToggle { toggle: backgrounds; relatedItems: [header.picker]; toggleOffOnly: true }
        HoldToggle {}
    }
    IconToggle {
        id: related

        objectName: "relatedCourses"
        icon: "auto_stories"
        tooltipId: TextId.ShowRelatedCourses
        visible: false
    }
    IconToggle {
        objectName: "rateCourse"
        // Not a star, which stands for the favourites in the catalogue.
        icon: "rate_review"
        tooltipId: TextId.RateThisCourse
        visible: rating.offered

        RateUsToggle { id: rating }
    }
    IconButton {
        objectName: "clearCache"
        icon: "cleaning_services"
        tooltipId: TextId.ManageCache

        ClearCacheButton {}
    }
    OfflineModeIcon {
        id: connection

        objectName: "connectionIcon"
        width: Theme.target
        height: Theme.target

        Icon { anchors.centerIn: parent; name: connection.online ? "wifi" : "wifi_off"; size: 28; color: Theme.outline }
    }
    IconToggle {
        objectName: "foldHeader"
        icon: LayoutMirroring.enabled ? "chevron_right" : "chevron_left"
        iconOn: LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
        tinted: false
        tooltipId: TextId.FoldBar
        tooltipOnId: TextId.UnfoldBar

        TogglePosition {
            content: header
            positionOn: Qt.point((header.LayoutMirroring.enabled ? 1 : -1) * (header.width - Theme.target + 12), 0)
        }
        ToggleContent { content: [connection]; reversed: true }
        ToggleBufferedState { bufferId: 1 }
    }
}
