import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

SelectLanguageWindow {
    id: window

    dropdown: languages
    apply: applyButton

    DialogFrame {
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
