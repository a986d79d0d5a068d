import QtQuick
import Movra.Core
import Movra.Ui

LoadingWindow {
    id: window

    component Headline: Heading {
        width: parent.width
        font.pixelSize: Theme.fontTitle
        horizontalAlignment: Text.AlignHCenter
    }

    cancel: cancelButton

    Rectangle { anchors.fill: parent; color: Theme.page }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: -280 }
        width: 1100
        spacing: Theme.gapLarge

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 176
            height: 192

            AppEmblem { id: backEmblem }
            AppEmblem { id: frontEmblem }
            ImageTransition {
                itemHolder1: frontEmblem
                itemHolder2: backEmblem
                items: ["view_in_ar", "biotech", "public", "science", "precision_manufacturing"]
                showItemSeconds: 2.5
                transitionSpeed: 4
            }
        }
        Item {
            width: parent.width
            height: 56

            Headline { id: backHeadline; opacity: 0 }
            Headline { id: frontHeadline }
            TextTransition {
                itemHolder1: frontHeadline
                itemHolder2: backHeadline
                items: [Texts.get(TextId.GettingReady), Texts.get(TextId.JustAMoment)]
                showItemSeconds: 3
                transitionSpeed: 5
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40

            Item { width: 24; height: 1 }
            Label { text: window.loadingProcess.replace(/[.…]+$/, ""); color: Theme.muted; font.pixelSize: 28 }
            Label { width: 24; color: Theme.muted; font.pixelSize: 28; elide: Text.ElideNone; DotsAnimation {} }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            opacity: window.percentageEnabled ? 1 : 0

            ProgressBar { width: 560; value: window.percentage / 100 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: window.loadingPercentage
                font.weight: Font.DemiBold
            }
        }
        Button {
            id: cancelButton
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            textId: TextId.Cancel
        }
    }
    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        visible: window.tip !== ""
        width: tipText.width + 120
        height: tipText.height + 48

        Icon {
            anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            name: "lightbulb"
            color: Theme.accent
        }
        Paragraph {
            id: tipText
            anchors { left: parent.left; leftMargin: 80; verticalCenter: parent.verticalCenter }
            width: Math.min(1000, Math.ceil(tipRuler.advanceWidth) + 4)
            text: window.tip
            lineHeight: 1
        }
        TextMetrics { id: tipRuler; font: tipText.font; text: window.tip }
    }
}
