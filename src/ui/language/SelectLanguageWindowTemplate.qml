import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

SelectLanguageWindow {
    id: window

    dropdown: languages
    apply: applyButton

    // Nothing is loading while the question is open, so the loading window below stays out of sight.
    Rectangle { anchors.fill: parent; color: Theme.page }

    Heading {
        anchors { horizontalCenter: frame.horizontalCenter; bottom: frame.top; bottomMargin: 56 }
        text: Qt.application.name
        color: Theme.interactive
        font.pixelSize: 72
    }

    DialogFrame {
        id: frame
        width: 760
        icon: "translate"
        titleId: TextId.ChooseInterfaceLanguage
        closable: false

        Paragraph {
            id: hint
            color: Theme.muted
            Layout.fillWidth: true

            RtlCustomInterface {}
        }
        Dropdown { id: languages; objectName: "languages"; Layout.fillWidth: true }

        buttons: Button {
            id: applyButton
            objectName: "applyLanguage"
            kind: Button.Main
            text: window.applyLabel || Texts.get(TextId.Ok)
        }
    }

    TextTranslator {
        TranslatedTMP { text: hint; textId: TextId.LanguageCanBeChanged }
    }
}
