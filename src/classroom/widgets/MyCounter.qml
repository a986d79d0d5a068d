import QtQuick
import Movra.Ui
import Movra.Classroom

MyCounterBase {
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    upButton: up
    downButton: down
    inputComponent: number

    Column {
        id: column

        IconButton { id: up; objectName: "countUp"; width: number.width; icon: "expand_less"; tooltipId: TextId.CountUp }
        MyInputComponent { id: number; width: 128; characterLimit: 2 }
        IconButton { id: down; objectName: "countDown"; width: number.width; icon: "expand_more"; tooltipId: TextId.CountDown }
    }
}
