import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Core
import Movra.Ui

FavoritesIntegrationWindow {
    id: window

    confirm: confirmButton
    decline: declineButton
    email: address.email

    DialogFrame {
        icon: "star"
        titleId: TextId.KeepFavorites
        buttons: [
            Button { id: declineButton; textId: TextId.DiscardFavorites },
            Button { id: confirmButton; objectName: "keepFavorites"; kind: Button.Main; textId: TextId.Save }
        ]

        Paragraph { text: Texts.get(TextId.KeepFavoritesText).replace("{0}", window.count); Layout.fillWidth: true }
        EmailField { id: address; Layout.fillWidth: true }
    }
}
