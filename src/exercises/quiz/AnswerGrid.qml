import QtQuick
import Movra.Ui

/// Holds answer options, which take their size from it, so that all are equal. Give it a width.
Grid {
    property int maximumColumns: 2
    readonly property real cellWidth: Math.min(680, (width - spacing * (columns - 1)) / columns)
    readonly property real cellHeight: Math.max(0, ...Array.from(children, option => option.implicitHeight))

    columns: Math.max(1, Math.min(maximumColumns, children.length))
    leftPadding: (width - columns * (cellWidth + spacing) + spacing) / 2
    rightPadding: leftPadding
    spacing: Theme.gap
}
