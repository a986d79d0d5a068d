import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

NetworkInfoViewBase {
    implicitHeight: column.implicitHeight + 2 * Theme.gapLarge
    login: name
    password: secret
    save: remember

    Card { anchors.fill: parent }

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gap

        Heading { textId: TextId.ClassroomWifi; Layout.fillWidth: true }
        InputField { id: name; objectName: "wifiName"; icon: "wifi"; placeholderId: TextId.WifiName; characterLimit: 64; Layout.fillWidth: true }
        InputField { id: secret; objectName: "wifiPassword"; icon: "vpn_key"; placeholderId: TextId.WifiPassword; characterLimit: 64; Layout.fillWidth: true }
        Switch { id: remember; objectName: "rememberWifi"; textId: TextId.RememberWifi; Layout.fillWidth: true }
    }
}
