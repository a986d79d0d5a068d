import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

ConsoleWindow {
    id: window

    component PanelToggle: Chip {
        property alias panel: fade.canvasGroup

        icon: arrow.sprite

        ToggleCanvasGroupAlpha { id: fade }
        ToggleSpriteSwitcher { id: arrow; spriteOn: "expand_less"; spriteOff: "expand_more" }
    }

    objectName: "console"
    anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
    // The log is English.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    list: messages
    clear: clearButton
    close: closeButton

    Card { anchors.fill: parent; radius: 24; elevation: 3 }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gap

        RowLayout {
            id: header
            spacing: Theme.gapSmall
            Layout.fillHeight: false

            Heading { textId: TextId.ConsoleTitle; Layout.fillWidth: true; Layout.leftMargin: Theme.gapSmall }
            PanelToggle { id: typeToggle; textId: TextId.ConsoleTypes; panel: typePanel; group: panels }
            PanelToggle { id: tagToggle; textId: TextId.ConsoleTags; panel: tagPanel; group: panels }
            PanelToggle { id: visualToggle; textId: TextId.ConsoleParts; panel: visualPanel; group: panels }
            IconButton { id: clearButton; objectName: "clearConsole"; icon: "delete_sweep"; tooltipId: TextId.ClearText }
            IconButton { id: closeButton; objectName: "closeConsole"; icon: "close"; tooltipId: TextId.Close }
        }

        // Dark, for the light colours of the log's lines.
        Rectangle {
            radius: Theme.radius
            color: Theme.ink
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: messages
                objectName: "consoleMessages"
                anchors { fill: parent; margins: Theme.gap }
                model: window.rows
                cacheBuffer: 0

                delegate: RichLabel {
                    required property string display

                    objectName: "consoleRow"
                    width: messages.width - messages.scrollbar.implicitWidth
                    markup: display
                    color: Theme.border
                    font.pixelSize: Theme.fontSmall
                }
            }
            Label { anchors.centerIn: parent; visible: messages.count === 0; textId: TextId.ConsoleEmpty; color: Theme.border }
        }

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Dropdown {
                id: mode
                objectName: "consoleMode"
                Layout.preferredWidth: 280

                PopulateDropdownWithOptions { textCodes: [TextId.Search, TextId.ConsoleCommand] }
            }
            InputField {
                id: field
                objectName: "consoleInput"
                icon: mode.value === 0 ? "search" : "chevron_right"
                trailingSpace: Theme.target + suggestion.width + Theme.gap
                Layout.fillWidth: true

                Label {
                    id: suggestion
                    anchors { right: clearText.left; verticalCenter: field.box.verticalCenter }
                    text: input.inputAutocompletion
                    color: Theme.muted
                }
                IconButton {
                    id: clearText
                    anchors { right: parent.right; verticalCenter: field.box.verticalCenter }
                    icon: "backspace"
                    iconSize: 28
                    iconColor: Theme.muted
                    tooltipId: TextId.ClearText

                    RemoveAllText { inputField: field }
                }
                TextEventColorChanger { text: suggestion; normalColor: Theme.muted; changeColor: Theme.interactive }
            }
        }
    }

    Item {
        x: Theme.gapLarge
        y: Theme.gapLarge + header.height + Theme.gapSmall

        FilterPanel { id: typePanel; x: typeToggle.x + typeToggle.width - width; list: types }
        FilterPanel { id: tagPanel; x: tagToggle.x + tagToggle.width - width; list: tags }
        FilterPanel { id: visualPanel; x: visualToggle.x + visualToggle.width - width; list: parts }
    }

    ToggleGroup { id: panels; allowSwitchOff: true }
    TypeList { id: types }
    TagList { id: tags }
    VisualList { id: parts }
    ConsoleInput { id: input; inputField: field; dropdownMode: mode }
}
