import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

CourseWindow {
    id: window

    preview: picture
    modeButtons: [structure, animation]
    createSlides: slides
    presentations: saved
    downloadArea: download
    relatedCoursesView: related

    CourseWindowEventsTracker {}

    DialogFrame {
        implicitWidth: 1440
        title: window.label
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            ColumnLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignTop
                // As high before the related courses are known as with them, so that the window does not move under
                // the pointer when they arrive; without them the description takes their room.
                Layout.preferredHeight: cover.implicitHeight + description.Layout.preferredHeight + related.implicitHeight + 2 * spacing

                Rectangle {
                    id: cover

                    implicitWidth: 848
                    implicitHeight: 342
                    radius: Theme.radius
                    color: Theme.page

                    Icon { anchors.centerIn: parent; visible: picture.empty; name: "view_in_ar"; size: 120; color: Theme.border }
                    CroppedRawImage { id: picture; objectName: "bigPreview"; anchors.fill: parent; radius: Theme.radius }
                }
                ScrollView {
                    id: description

                    Layout.preferredWidth: 848
                    Layout.preferredHeight: Math.min(implicitHeight, 128)
                    Layout.fillHeight: true

                    RichLabel { width: parent.width; markup: window.description }
                }
                RelatedCoursesStrip { id: related; Layout.preferredWidth: 848 }
            }
            ColumnLayout {
                objectName: "courseModes"
                spacing: Theme.gap
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true

                ModeButton { id: structure; objectName: "mode1"; kind: Button.Main; icon: "view_in_ar"; textId: TextId.ModeStructure; hintId: TextId.ModeStructureHint }
                ModeButton { id: animation; objectName: "mode2"; kind: Button.Main; icon: "play_circle_outline"; textId: TextId.ModeAnimation; hintId: TextId.ModeAnimationHint }
                ModeButton { id: slides; objectName: "createSlides"; icon: "slideshow"; textId: TextId.CreateSlides; hintId: TextId.CreateSlidesHint }
                CourseDownloadArea {
                    id: download

                    implicitHeight: downloadColumn.implicitHeight
                    downloadButton: startDownload
                    Layout.fillWidth: true

                    ColumnLayout {
                        id: downloadColumn

                        width: parent.width
                        spacing: Theme.gap

                        Paragraph { textId: TextId.NotOnDevice; color: Theme.muted; Layout.fillWidth: true }
                        Button {
                            id: startDownload

                            objectName: "downloadInWindow"
                            visible: !download.downloading
                            interactable: !download.queued
                            kind: Button.Main
                            icon: "get_app"
                            textId: download.queued ? TextId.Queued : TextId.Download
                            Layout.fillWidth: true
                        }
                        ProgressBar { visible: download.downloading; value: download.progress; Layout.fillWidth: true }
                        RowLayout {
                            visible: download.downloading

                            Label { text: download.percentage; Layout.fillWidth: true }
                            Caption { text: download.megabytes }
                        }
                    }
                }
                PresentationList { id: saved; listHeight: 312; Layout.fillWidth: true }
            }
        }
    }
}
