import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The card of a `LargeTextWindow`.
DialogFrame {
    readonly property LargeTextWindow document: parent as LargeTextWindow
    readonly property alias confirmButton: confirm

    width: 1120
    height: 856
    buttons: Button { id: confirm; objectName: "confirmButton"; kind: Button.Main; textId: TextId.Ok }

    ScrollList {
        id: paragraphs

        objectName: "largeText"
        spacing: 0
        cacheBuffer: 2000
        model: Markup.SplitLines(document?.text ?? "")
        delegate: RichLabel {
            required property string modelData

            width: ListView.view.rowWidth - Theme.gapSmall
            markup: modelData
        }
        Layout.fillWidth: true
        Layout.fillHeight: true

        Spinner { parent: paragraphs; anchors.centerIn: parent; visible: document?.isLoading ?? false }
        EmptyState {
            parent: paragraphs
            anchors.centerIn: parent
            visible: paragraphs.count === 0 && !document?.isLoading
            icon: "cloud_off"
            textId: TextId.LegalTextUnavailable
        }
    }
}
