import QtQuick
import Movra.Ui
import Movra.Classroom

CommandButtonViewBase {
    id: view

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column

        Label { text: view.name; font.weight: Font.DemiBold }
        Caption { text: view.description }
    }
}
