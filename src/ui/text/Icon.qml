import QtQuick
import Movra.Ui

/// A glyph of the Material icon font, by its name.
Text {
    property string name
    property int size: Theme.iconSize
    /// Set for arrows that point along the reading direction.
    property bool directional: false

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    rotation: directional && LayoutMirroring.enabled ? 180 : 0

    Accessible.ignored: true
}
