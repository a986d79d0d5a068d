import QtQuick
import Movra.Ui
import Movra.Classroom

BuildLoggerBase {
    id: log

    implicitWidth: 640
    implicitHeight: text.implicitHeight

    Caption { id: text; width: parent.width; text: log.lines; wrapMode: Text.Wrap }
}
