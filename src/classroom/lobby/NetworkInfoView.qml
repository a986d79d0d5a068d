import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

NetworkInfoViewBase {
    id: root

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
        // Wrapped at the column's width, which the layout never changes, so that its height is known before it shows.
        Item {
            visible: root.isPasswordForgotten
            implicitHeight: forgotten.implicitHeight
            Layout.fillWidth: true

            Caption { id: forgotten; objectName: "passwordForgotten"; width: column.width; textId: TextId.PasswordNotKept; wrapMode: Text.Wrap }
        }
    }
}
