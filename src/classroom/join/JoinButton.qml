import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// The large button that ends a `JoinCard`.
Button {
    kind: ButtonBase.Main
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 440
    Layout.preferredHeight: 88
}
