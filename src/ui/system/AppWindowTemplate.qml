import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

AppWindow {
    id: about

    DialogFrame {
        width: 800
        titleId: TextId.About
        spacing: Theme.gapSmall

        AppEmblem { Layout.alignment: Qt.AlignHCenter }
        Heading {
            text: "Movra"
            font.pixelSize: Theme.fontTitle
            topPadding: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Badge { text: Texts.get(TextId.AppVersion) + " " + about.version; Layout.alignment: Qt.AlignHCenter }
        Label { text: about.company; topPadding: Theme.gapLarge; Layout.alignment: Qt.AlignHCenter }
        Caption { text: about.copyright; Layout.alignment: Qt.AlignHCenter }
        Paragraph {
            objectName: "aboutLicence"
            text: Texts.get(TextId.AboutLicence).replace("{0}", about.licence)
            topPadding: Theme.gapLarge
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Paragraph { textId: TextId.AboutNoWarranty; color: Theme.muted; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Paragraph {
            objectName: "aboutSource"
            text: Texts.get(TextId.AboutSource).replace("{0}", about.sourceUrl)
            topPadding: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            Layout.fillWidth: true
        }
    }
}
