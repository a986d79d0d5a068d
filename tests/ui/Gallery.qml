import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// Every control of the kit in every state that a template can give it.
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
        title: "Buttons"

        Line {
            Button { objectName: "main"; kind: Button.Main; textId: TextId.Send; icon: "send" }
            Button { objectName: "standard"; textId: TextId.Cancel }
            Button { kind: Button.Destructive; textId: TextId.Delete }
        }
        Line {
            Button { kind: Button.Main; textId: TextId.Send; icon: "send"; interactable: false }
            Button { textId: TextId.Cancel; interactable: false }
            Button { kind: Button.Flat; textId: TextId.Select }
        }
        Line {
            IconButton { objectName: "iconButton"; icon: "arrow_back"; directional: true; tooltipId: TextId.Close }
            IconButton { icon: "play_arrow"; kind: Button.Main; tooltip: "Play" }
            IconButton { icon: "download"; kind: Button.Standard; tooltip: "Download" }
            IconButton { icon: "delete"; interactable: false; tooltipId: TextId.Delete }
            Badge { text: "12"; anchors.verticalCenter: parent.verticalCenter }
        }
        Toolbar {
            anchors.left: parent.left

            IconToggle { icon: "label"; isOn: true; tooltip: "Labels" }
            IconToggle { icon: "list"; tooltip: "Parts" }
            Divider { vertical: true }
            IconToggle { icon: "volume_off"; iconOn: "volume_up"; isOn: true; tinted: false; tooltip: "Sound" }
            IconToggle { icon: "brush"; interactable: false; tooltip: "Draw" }
        }
    }
    Section {
        title: "Toggles"

        Line { Switch { textId: TextId.Yes; isOn: true } Switch { textId: TextId.No } Switch { isOn: true; interactable: false } }
        Line { CheckBox { textId: TextId.Yes; isOn: true } CheckBox { textId: TextId.No } CheckBox { interactable: false } }
        Line {
            ToggleGroup { id: answers }
            RadioButton { textId: TextId.True; group: answers; isOn: true }
            RadioButton { textId: TextId.False; group: answers }
        }
        Line { Chip { textId: TextId.Model; icon: "star"; isOn: true } Chip { textId: TextId.Category } Chip { textId: TextId.Date; interactable: false } }
        SegmentBar {
            width: parent.width

            Segment { textId: TextId.Model; isOn: true }
            Segment { textId: TextId.Category }
            Segment { textId: TextId.Date; interactable: false }
        }
    }
    Section {
        title: "Values"

        Slider { width: parent.width; value: 0.35 }
        Slider { width: parent.width; value: 0.7; interactable: false }
        ProgressBar { width: parent.width; value: 0.6 }
        Line {
            Dropdown { objectName: "dropdown"; width: 270; options: ["Low", "Medium", "High"]; value: 2 }
            Dropdown { width: 240; icon: "sort"; options: ["Name"]; interactable: false }
        }
        Line { Spinner {} ProgressBar { width: 40; height: 90; radius: 8; value: 0.6; direction: ProgressBar.BottomToTop } }
    }
    Section {
        title: "Fields"

        SearchField { width: parent.width }
        InputField { objectName: "field"; width: parent.width; labelId: TextId.Model; text: "Two-cylinder engine" }
        TextArea { width: parent.width; boxHeight: 130; placeholder: "What happened?"; characterLimit: 500 }
    }
    Section {
        title: "Text and lists"

        RichLabel {
            width: parent.width
            markup: "<line-indent=4%><b>Water</b> is H<sub>2</sub>O, <i>not</i> <color=#DC2626>x<sup>2</sup></color> <size=-4>or <img src=a></size>.<br>الماء <b>مركّب</b> كيميائي."
        }
        Caption { text: "A caption, small and muted"; width: parent.width }
        Divider { width: parent.width }
        ScrollList {
            width: parent.width
            height: 240
            model: 30
            delegate: ListRow { required property int index; width: ListView.view.rowWidth; text: "Row " + index; icon: "folder"; current: index === 1 }
        }
    }
    Section {
        title: "Empty state"

        EmptyState { width: parent.width; topPadding: 60; hint: "Try another word" }
    }
}
