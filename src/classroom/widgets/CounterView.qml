import QtQuick
import Movra.Ui
import Movra.Classroom

CounterViewBase {
    id: view

    implicitWidth: badge.implicitWidth
    implicitHeight: badge.implicitHeight

    Badge { id: badge; text: view.number }
}
