import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

RemoteConnectionViewBase {
    id: view

    implicitWidth: 800
    implicitHeight: 640
    rolesDropdown: roles

    Card { anchors.fill: parent }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding }
        visible: !view.waiting
        spacing: Theme.gapLarge

        RowLayout {
            spacing: Theme.gap

            Dropdown { id: roles; Layout.fillWidth: true }
            Button { kind: ButtonBase.Main; icon: "add"; textId: TextId.ConnectDevice; onClicked: view.OnAddConnectionBtnClick() }
        }

        ScrollList {
            id: list

            model: view.connections
            delegate: ConnectionNameView { width: list.rowWidth }
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyState { parent: list; anchors.centerIn: parent; visible: list.count === 0; icon: "devices"; textId: TextId.NoDevicesConnected }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        visible: view.waiting
        spacing: Theme.padding

        Heading { textId: TextId.EnterCodeOnDevice; Layout.alignment: Qt.AlignHCenter }
        Heading { text: view.code; color: Theme.interactive; font.pixelSize: 128; Layout.alignment: Qt.AlignHCenter }
        Button { textId: TextId.BackToDevices; Layout.alignment: Qt.AlignHCenter; onClicked: view.OnBackBtnClick() }
    }
}
