import QtQuick
import Movra.Guidance
import Movra.Ui

Button {
    text: custom.text

    CustomButton { id: custom }
}
