import QtQuick
import Movra.Ui

/// Plain text that wraps; give it a width.
Label {
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
