import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

AppWindow {
    id: about

    DialogFrame {
        width: 640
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
    }
}
