import QtQuick
import Movra.Ui
import Movra.Classroom

StatusViewBase {
    id: view

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    Label { id: line; text: view.message; color: view.isWarning ? Theme.negative : Theme.positive }
}
