import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// The small components that wire controls to effects, each declared on a control the way a template would.
GridLayout {
    component Section: Card {
        default property alias content: column.data
        property alias title: heading.text

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Column {
            id: column
            anchors { fill: parent; margins: Theme.gapLarge }
            spacing: 12

            Heading { id: heading }
        }
    }
    component Line: Row { spacing: Theme.gap; anchors.left: parent.left }

    anchors { fill: parent; margins: Theme.gapLarge }
    columns: 3
    columnSpacing: Theme.gapLarge
    rowSpacing: Theme.gapLarge

    Section {
        title: "Buttons that act"

        Line {
            Chip { id: closable; objectName: "closable"; text: "Closable"; icon: "label" }
            Button { objectName: "closeChip"; text: "Close it"; ButtonClose { content: closable } }
        }
        Line {
            Switch { id: left; objectName: "left"; text: "Left"; isOn: true }
            Switch { id: right; objectName: "right"; text: "Right"; isOn: true }
            Button { objectName: "bothOff"; text: "Off"; ButtonDoubleToggle { toggleLeft: left; toggleRight: right } }
        }
        Line {
            Button { objectName: "flipLeft"; text: "Flip left"; ClickToggle { toggle: left } }
            Button { objectName: "hide"; text: "Hide"; ClickDisable { content: [hideable] } }
            Label { id: hideable; objectName: "hideable"; text: "Hideable"; anchors.verticalCenter: parent.verticalCenter }
        }
        Button { objectName: "site"; kind: Button.Flat; icon: "open_in_new"; text: "Our site"; SiteButton { url: "https://example.org" } }
    }
    Section {
        title: "Toggles that change things"

        Line {
            Switch {
                id: effects
                objectName: "effects"
                text: "Effects"

                ToggleContentAnimated { content: [fading] }
                ToggleTextColor { text: coloured; colorOff: Theme.muted; colorOn: Theme.positive }
                ToggleColor { image: swatch; colorOff: Theme.outline; typeOn: 2 }
                ToggleRotation { target: arrow; isOnRotation: 90; shouldAnimateRotation: true }
                ToggleImage { target: eye; spriteOn: "visibility"; spriteOff: "visibility_off" }
            }
            Badge { id: fading; objectName: "fading"; text: "Faded in"; visible: false; anchors.verticalCenter: parent.verticalCenter }
        }
        Line {
            Label { id: coloured; text: "Coloured"; anchors.verticalCenter: parent.verticalCenter }
            Rectangle { id: swatch; objectName: "swatch"; width: 40; height: 40; radius: 8; anchors.verticalCenter: parent.verticalCenter }
            Icon { id: arrow; objectName: "arrow"; name: "arrow_forward"; anchors.verticalCenter: parent.verticalCenter }
            Icon { id: eye; objectName: "eye"; anchors.verticalCenter: parent.verticalCenter }
        }
        Line {
            Switch { objectName: "same"; text: "Same"; ToggleSynchronized { another: twin } }
            Switch { id: twin; objectName: "twin"; text: "Twin" }
        }
        Line {
            Switch { objectName: "fleeting"; text: "Off when left"; ToggleUntoggledOnDeselect {} }
            IconToggle {
                id: pin
                objectName: "pin"
                icon: "push_pin"
                tooltip: "Pin"

                ToggleTooltip { tooltip: [pin.tooltipTrigger]; idOn: TextId.Close; idOff: TextId.Select }
            }
        }
    }
    Section {
        title: "Dropdowns"

        Line {
            Dropdown { id: sizes; objectName: "sizes"; width: 300; options: ["Small", "Medium", "Large"]; DropdownBufferedState { bufferId: -10 } }
            IconButton { objectName: "nextSize"; icon: "chevron_right"; directional: true; tooltip: "Next"; DropdownIterator { dropdown: sizes } }
            IconButton { objectName: "previousSize"; icon: "chevron_left"; directional: true; tooltip: "Previous"; DropdownIterator { dropdown: sizes; reverse: true } }
        }
        Line {
            IconButton {
                id: mode
                objectName: "mode"
                kind: Button.Standard
                icon: "search"
                tooltip: "Mode"

                DropdownIcons { content: modes; activeIcon: mode }
            }
            Toolbar {
                id: modes
                objectName: "modes"

                IconButton { icon: "search"; tooltip: "Search"; DropdownIconsItem { icon: "search"; iconName: "Search" } }
                IconButton { icon: "chevron_right"; tooltip: "Command"; DropdownIconsItem { icon: "chevron_right"; iconName: "Command" } }
            }
        }
    }
    Section {
        title: "Fields and lists"

        HistoryField { objectName: "history"; width: parent.width; labelId: TextId.EmailAddress }
        Row {
            id: growing
            objectName: "growing"
            spacing: Theme.gap

            InputField { objectName: "growingField"; width: 200 + 12 * text.length; placeholder: "Grows"; InputFieldLayout { layoutGroup: growing } }
            Badge { text: "after"; anchors.verticalCenter: parent.verticalCenter }
        }
        ItemList { objectName: "list"; width: parent.width; height: 260; searchable: true }
    }
    Section {
        title: "Scrolling"

        Item {
            width: parent.width
            height: 330

            ScrollView {
                id: scrolled
                objectName: "scrolled"
                width: parent.width
                height: parent.height

                Column {
                    width: parent.width
                    Repeater { model: 20; Label { required property int index; width: parent.width; text: "Line " + (index + 1) } }
                }
            }
            Button {
                id: backToTop
                objectName: "backToTop"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap; rightMargin: scrolled.gutter + Theme.gap }
                kind: Button.Main
                icon: "arrow_upward"
                text: "Top"
                opacity: 0
                enabled: false

                ButtonScrollbar { scrollbar: scrolled.scrollbar }
            }
            ScrollbarContent { scrollbar: scrolled.scrollbar; content: [backToTop]; valueToShow: 0.3 }
        }
    }
    Section {
        title: "Groups, hover and links"

        Line {
            Chip { objectName: "groupA"; text: "One of two"; OnDisableEvents { id: groupA } }
            Chip { objectName: "groupB"; text: "Two of two"; OnDisableEvents { id: groupB } }
            DisableSynchronized { objects: [groupA, groupB] }
        }
        Line {
            Button {
                objectName: "hoverMe"
                text: "Hover me"

                ShowOnMouseOver { content: [hoverHint] }
            }
            Badge { id: hoverHint; objectName: "hoverHint"; text: "Shown on hover"; visible: false; anchors.verticalCenter: parent.verticalCenter }
        }
        Line {
            Button { id: menuOpener; objectName: "menuOpener"; text: "Menu"; ClickDisable { content: [menu]; reverse: true } }
            Card {
                id: menu
                objectName: "menu"
                width: menuText.implicitWidth + 2 * Theme.gapLarge
                height: Theme.target
                visible: false
                elevation: 2

                Label { id: menuText; anchors.centerIn: parent; text: "Closes on a click away" }
                OutsideClickDisable { relatedItems: [menuOpener] }
            }
        }
        HyperText { objectName: "links"; width: parent.width }
        Line {
            Card {
                objectName: "movable"
                width: 260
                height: Theme.target
                elevation: 2

                Label { anchors.centerIn: parent; text: "Drag me" }
                DraggablePanel { anchors.fill: parent; root: parent }
            }
        }
    }
}
