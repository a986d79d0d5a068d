import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

SettingsViewBase {
    id: view

    add: more
    subtract: less

    RowLayout {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { name: "timer"; color: Theme.muted }
        Label { textId: TextId.AnswerTime; Layout.rightMargin: Theme.gapSmall }
        IconButton { id: less; objectName: "lessTime"; kind: ButtonBase.Standard; icon: "remove"; tooltipId: TextId.LessAnswerTime }
        Heading { text: view.timer; horizontalAlignment: Text.AlignHCenter; Layout.minimumWidth: 96 }
        IconButton { id: more; objectName: "moreTime"; kind: ButtonBase.Standard; icon: "add"; tooltipId: TextId.MoreAnswerTime }
    }
}
