import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

ResultsLeaderViewBase {
    id: view

    property int place: 1
    property color medal: Theme.accent

    objectName: "place" + place
    implicitWidth: 400
    implicitHeight: 760 - 80 * place
    visible: false
    infoClick: info

    Card { anchors.fill: parent; radius: 24 }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gapSmall

        Rectangle {
            implicitWidth: 112
            implicitHeight: 112
            radius: 56
            color: view.medal
            Layout.alignment: Qt.AlignHCenter

            Heading { anchors.centerIn: parent; text: view.place; color: Theme.inverse; font.pixelSize: 56 }
        }
        Heading {
            text: view.record.name ?? ""
            font.pixelSize: 40
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
        }
        Item { Layout.fillHeight: true }
        Caption { textId: TextId.StudentScore; Layout.alignment: Qt.AlignHCenter }
        Heading { text: view.record.score ?? ""; color: Theme.interactive; font.pixelSize: 72; Layout.alignment: Qt.AlignHCenter }
        Item {
            implicitHeight: 40
            Layout.fillWidth: true

            IconText { icon: "timer"; text: view.record.time ?? ""; color: Theme.muted }
        }
        Button { id: info; kind: ButtonBase.Flat; textId: TextId.StudentsAnswers; Layout.fillWidth: true }
    }
}
