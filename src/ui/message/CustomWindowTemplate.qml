import QtQuick
import QtQuick.Layouts
import Movra.Ui

CustomWindow {
    id: box

    buttonRow: frame.buttonRow

    DialogFrame {
        id: frame
        width: Math.min(box.width - 64, Math.max(760, buttonRow.implicitWidth + 80))
        title: box.title
        closable: box.closable

        ScrollView {
            visible: box.text !== ""
            Layout.fillWidth: true
            Layout.fillHeight: true

            RichLabel { width: parent.width; markup: box.text; color: box.title ? Theme.muted : Theme.ink }
        }
    }
}
