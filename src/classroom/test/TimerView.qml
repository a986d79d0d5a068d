import QtQuick
import Movra.Ui
import Movra.Classroom

TimerViewBase {
    id: view

    readonly property color color: littleTimeMode ? Theme.negative : Theme.interactive

    implicitHeight: 88

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 44; color: view.littleTimeMode ? Theme.negative : Theme.muted }
        Heading { objectName: "answerTimer"; width: Math.max(172, implicitWidth); text: view.timer; color: view.color; font.pixelSize: 52 }
    }

    // In whole units, so that the window is not drawn anew for a change that nobody can see.
    ProgressBar { anchors.bottom: parent.bottom; width: parent.width; value: Math.ceil(view.fill * width) / Math.max(1, width); color: view.color }
}
