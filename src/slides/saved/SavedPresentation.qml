import QtQuick
import QtQuick.Layouts
import Movra.Slides
import Movra.Ui

PresentationView {
    objectName: "savedPresentation"
    width: parent?.width ?? 0
    height: Theme.target + Theme.gapSmall
    name: field
    play: playButton
    acceptName: accept
    options: more
    menuPosition: marker

    PresentationViewSizeAdjuster { source: field; target: caption }
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.page }
    Item { id: marker; x: LayoutMirroring.enabled ? 0 : parent.width - 360; y: parent.height + 4 }
    RowLayout {
        anchors { fill: parent; margins: 4 }
        spacing: 4

        IconButton { id: playButton; objectName: "playSaved"; icon: "play_circle"; iconSize: 40; iconColor: Theme.interactive; tooltipId: TextId.OpenPresentation }
        Label {
            id: caption
            visible: !field.interactable
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        InputField { id: field; objectName: "newName"; visible: interactable; interactable: false; Layout.fillWidth: true }
        IconButton { id: accept; objectName: "acceptName"; visible: false; kind: Button.Main; icon: "check"; tooltipId: TextId.RenamePresentation }
        IconToggle { id: more; objectName: "presentationOptions"; icon: "more_vert"; tooltipId: TextId.PresentationOptions }
    }
}
