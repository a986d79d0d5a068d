import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

SettingsWindow {
    DialogFrame {
        width: 1120
        height: 856
        icon: "settings"
        titleId: TextId.OpenSettings

        SegmentBar {
            Layout.fillWidth: true

            Segment { id: general; objectName: "generalSettings"; icon: "tune"; textId: TextId.GeneralSettings; isOn: true }
            Segment { id: output; objectName: "outputSettings"; icon: "desktop_windows"; textId: TextId.ScreenAndSound }
            Segment { id: account; objectName: "accountSettings"; icon: "account_circle"; textId: TextId.AccountSettings }
        }
        SettingsPage {
            tab: general

            SystemPanel {}
            TestVersionsSwitch {}
            Divider { Layout.fillWidth: true }
            ResultsPanel {}
        }
        SettingsPage {
            tab: output

            DisplayPanel {}
            Divider { Layout.fillWidth: true }
            VolumePanel {}
        }
        SettingsPage {
            tab: account

            AccountPanel { Layout.preferredWidth: 760; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.padding }
        }
        LegalLinks { visible: account.isOn; Layout.alignment: Qt.AlignHCenter }
    }
}
