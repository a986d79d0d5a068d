import QtQuick
import Movra.Catalog
import Movra.Core
import Movra.Ui

/// A course in the grid or, `compact`, in a strip.
CourseCellView {
    id: tile

    property bool compact: false

    image: picture
    mainButton: face
    downloadButton: download
    downloadHint: hint
    favorite: star

    ButtonBase {
        id: face

        objectName: "courseTile"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: tile.title

        Shadow { anchors.fill: parent; visible: !tile.compact; radius: 20; blur: 16; offset: 4; color: Qt.alpha(Theme.ink, 0.10) }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: face.pressed ? Theme.hover : Theme.card
            border.width: face.hovered ? 3 : tile.compact ? 2 : 0
            border.color: face.hovered ? Theme.interactive : Theme.border
        }
        FocusRing { control: face; innerRadius: 20 }
        Rectangle { anchors.fill: picture; visible: picture.empty; radius: picture.radius; color: Theme.page }
        CroppedRawImage {
            id: picture

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
            height: width * 224 / 332
            radius: 14
        }
        Label {
            anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: modes.visible ? modes.top : parent.bottom }
            anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 4; bottomMargin: 2 }
            text: tile.title
            font { pixelSize: tile.compact ? Theme.fontSmall : Theme.fontBody; weight: Font.DemiBold }
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            id: modes

            anchors { left: parent.left; leftMargin: Theme.gap; bottom: parent.bottom; bottomMargin: 14 }
            visible: !tile.compact
            spacing: Theme.gap

            ModeMark { visible: tile.hasStructure; icon: "view_in_ar"; textId: TextId.ModeStructure }
            ModeMark { visible: tile.hasAnimation; icon: "play_circle_outline"; textId: TextId.ModeAnimation }
        }
        SelectableSound {}
    }

    Rectangle { anchors { fill: star; margins: 6 } visible: star.visible; radius: height / 2; color: Theme.card }
    IconToggle {
        id: star

        objectName: "favorite"
        anchors { left: parent.left; top: parent.top; margins: 10 }
        radius: height / 2
        tinted: false
        icon: "star_border"
        iconOn: "star"
        iconColor: isOn ? Theme.accent : Theme.muted
        tooltipId: TextId.AddToFavorites
        tooltipOnId: TextId.RemoveFromFavorites
    }

    ButtonBase {
        id: download

        readonly property bool queued: tile.downloadState === CourseCellView.Queued

        objectName: "downloadCourse"
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: Theme.target
        height: Theme.target
        visible: tile.downloadState !== CourseCellView.NothingToDownload
        interactable: tile.downloadState !== CourseCellView.Downloading
        Accessible.role: Accessible.Button
        Accessible.name: hintText.text

        Item {
            id: hintMask

            anchors { right: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            width: 0
            height: 52
            visible: download.interactable
            clip: true

            Rectangle {
                id: hintPill

                width: hintText.implicitWidth + 80
                height: parent.height
                anchors.left: parent.left
                radius: height / 2
                color: Theme.card

                Label {
                    id: hintText

                    anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                    textId: download.queued ? TextId.Queued : TextId.Download
                    font.pixelSize: Theme.fontSmall
                }
                Rectangle { anchors.right: parent.right; width: parent.radius; height: parent.height; color: parent.color }
            }
        }
        ControlFace { control: download; anchors.margins: 6; radius: height / 2; restColor: Theme.card }
        Icon {
            id: downloadIcon

            anchors.centerIn: parent
            visible: download.interactable
            name: download.queued ? "schedule" : "get_app"
            color: Theme.interactive
        }
        Spinner { anchors { fill: parent; margins: 14 } visible: !download.interactable }
        HintOnMouseOver {
            id: hint

            mask: hintMask
            backgroundGraphic: hintPill
            iconGraphic: downloadIcon
            defaultIcon: Theme.interactive
            activeIcon: Theme.interactiveStrong
        }
    }

    component ModeMark: Row {
        property alias icon: glyph.name
        property alias textId: caption.textId

        spacing: 6

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 24; color: Theme.muted }
        Caption { id: caption; anchors.verticalCenter: parent.verticalCenter }
    }
}
