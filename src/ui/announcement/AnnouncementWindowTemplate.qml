import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

AnnouncementWindow {
    id: window

    okButton: ok
    contentDirection: direction

    DialogFrame {
        width: 880
        closable: false

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            LayoutRTL {}
            Icon { name: "campaign"; size: 48; color: Theme.interactive }
            Heading {
                objectName: "announcementHeader"
                text: window.header
                wrapMode: Text.Wrap
                Layout.fillWidth: true

                RtlCustom {}
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RichLabel {
                objectName: "announcementContent"
                width: parent.width
                markup: window.content

                RTLMultiLanguage { id: direction }
            }
        }

        buttons: Button { id: ok; kind: Button.Main; text: window.okLabel || Texts.get(TextId.Ok) }
    }
}
