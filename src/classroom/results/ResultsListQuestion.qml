import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A question with its share of right answers. Its answer stays hidden until it is asked for.
ResultsRow {
    id: item

    required property var record

    signal answerRequested

    label { text: item.record.question; wrapMode: Text.Wrap }

    Button {
        visible: item.record.answer === undefined
        kind: ButtonBase.Flat
        textId: TextId.ShowAnswer
        Layout.preferredWidth: 280
        onClicked: item.answerRequested()
    }
    Label {
        visible: item.record.answer !== undefined
        text: item.record.answer ?? ""
        color: Theme.positive
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Layout.preferredWidth: 280
    }
    Label { text: item.record.percent + "%"; font.weight: Font.DemiBold; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 88 }
}
