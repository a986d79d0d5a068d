import QtQuick
import Movra.Ui

/// A question that a student answered, marked right or wrong.
ResultsRow {
    id: item

    required property var record

    label { text: item.record.question; wrapMode: Text.Wrap }

    Icon { name: item.record.correct ? "check_circle" : "cancel"; color: item.record.correct ? Theme.positive : Theme.negative }
}
