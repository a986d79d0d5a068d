import QtQuick
import Movra.Slides
import Movra.Ui

DrawingPanelView {
    width: bar.width
    height: bar.height
    pen: penToggle
    eraser: eraserToggle
    sizeToggles: [size1, size2, size3, size4]
    colorToggles: [red, yellow, green, blue, black, white]
    undo: undoButton
    redo: redoButton
    clear: clearButton
    save: saveButton

    ToggleGroup { id: tools }
    ToggleGroup { id: sizes }
    ToggleGroup { id: colors }

    Toolbar {
        id: bar

        IconToggle { id: penToggle; objectName: "pen"; group: tools; isOn: true; icon: "edit"; tooltipId: TextId.DrawingPen }
        IconToggle {
            id: eraserToggle
            objectName: "eraser"
            group: tools
            tooltipId: TextId.DrawingEraser

            // The icon font has no eraser.
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 18
                radius: 4
                rotation: -45
                antialiasing: true
                color: "transparent"
                border { width: 3; color: eraserToggle.iconColor }

                Rectangle { x: 12; width: 20; height: 18; radius: 4; antialiasing: true; color: eraserToggle.iconColor }
            }
        }
        Divider { vertical: true }
        Dot { id: size1; objectName: "size1"; group: sizes; diameter: 6; tooltipId: TextId.BrushFine; isOn: true }
        Dot { id: size2; objectName: "size2"; group: sizes; diameter: 11; tooltipId: TextId.BrushMedium }
        Dot { id: size3; objectName: "size3"; group: sizes; diameter: 18; tooltipId: TextId.BrushThick }
        Dot { id: size4; objectName: "size4"; group: sizes; diameter: 28; tooltipId: TextId.BrushVeryThick }
        Divider { vertical: true }
        Dot { id: red; objectName: "red"; group: colors; color: "#DC2626"; tooltipId: TextId.InkRed; isOn: true }
        Dot { id: yellow; objectName: "yellow"; group: colors; color: "#FACC15"; tooltipId: TextId.InkYellow }
        Dot { id: green; objectName: "green"; group: colors; color: "#16A34A"; tooltipId: TextId.InkGreen }
        Dot { id: blue; objectName: "blue"; group: colors; color: "#2563EB"; tooltipId: TextId.InkBlue }
        Dot { id: black; objectName: "black"; group: colors; color: "#111111"; tooltipId: TextId.InkBlack }
        Dot { id: white; objectName: "white"; group: colors; color: "#FFFFFF"; tooltipId: TextId.InkWhite }
        Divider { vertical: true }
        IconButton { id: undoButton; objectName: "undo"; icon: "undo"; opacity: usable ? 1 : 0.4; tooltipId: TextId.UndoStroke; disabledTooltipId: TextId.NothingToUndo }
        IconButton { id: redoButton; objectName: "redo"; icon: "redo"; opacity: usable ? 1 : 0.4; tooltipId: TextId.RedoStroke; disabledTooltipId: TextId.NothingToRedo }
        IconButton { id: clearButton; objectName: "clearDrawing"; icon: "delete_outline"; iconColor: Theme.negative; tooltipId: TextId.ClearDrawing }
        IconButton { id: saveButton; objectName: "saveDrawing"; icon: "save"; tooltipId: TextId.Save }
    }

    component Dot: IconToggle {
        property color color: iconColor
        property real diameter: 36

        Rectangle {
            anchors.centerIn: parent
            width: parent.diameter
            height: width
            radius: width / 2
            color: parent.color
            border { width: color.hslLightness > 0.9 ? 2 : 0; color: Theme.outline }
        }
    }
}
