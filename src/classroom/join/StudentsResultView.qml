import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

StudentsResultViewBase {
    id: view

    anchors.fill: parent
    disconnectButton: leave

    JoinCard {
        icon: "emoji_events"
        titleId: TextId.YourResult

        Heading { objectName: "ownScore"; text: view.score; color: Theme.interactive; font.pixelSize: 160; Layout.alignment: Qt.AlignHCenter }
        Item {
            implicitHeight: 56
            Layout.fillWidth: true

            IconText { icon: "timer"; text: view.timeText; color: Theme.muted; fontSize: 40 }
        }
        JoinButton { id: leave; kind: ButtonBase.Standard; icon: "logout"; textId: TextId.DisconnectDevice }
    }
}
