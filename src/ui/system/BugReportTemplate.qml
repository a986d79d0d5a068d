import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

BugReportWindow {
    screenshot: picture
    message: messageField
    email: emailField.email
    report: reportButton

    DialogFrame {
        width: 1320
        icon: "bug_report"
        titleId: TextId.ReportProblem
        buttons: Button { id: reportButton; objectName: "sendButton"; kind: Button.Main; icon: "send"; textId: TextId.Send }

        RowLayout {
            spacing: Theme.padding

            ColumnLayout {
                spacing: Theme.gapLarge
                Layout.alignment: Qt.AlignTop

                TextArea {
                    id: messageField
                    objectName: "message"
                    boxHeight: 240
                    characterLimit: 2000
                    labelId: TextId.WhatHappened
                    placeholderId: TextId.WhatHappenedHint
                    Layout.fillWidth: true
                }
                EmailField { id: emailField; requireEmailOnStart: true; Layout.fillWidth: true }
            }
            Column {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignTop

                Caption { width: 516; height: 28; textId: TextId.Screenshot; font.weight: Font.Medium }
                Rectangle {
                    width: 516
                    height: 292
                    radius: Theme.radius
                    color: Theme.page
                    border { width: 2; color: Theme.border }

                    Picture { id: picture; objectName: "screenshot"; anchors { fill: parent; margins: 2 } radius: Theme.radius - 2 }
                }
                Caption { width: 516; textId: TextId.ReportAttachments; wrapMode: Text.Wrap }
            }
        }
    }
}
