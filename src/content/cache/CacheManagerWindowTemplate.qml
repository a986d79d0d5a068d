import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui
import Movra.Content

CacheManagerWindow {
    clearCacheButton: clear
    librariesToggle: libraries
    catalogsToggle: catalogs

    DialogFrame {
        icon: "cleaning_services"
        titleId: TextId.CacheWindowTitle
        spacing: Theme.gapSmall

        Paragraph {
            textId: TextId.CacheWindowHint
            color: Theme.muted
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapSmall

            TextAlignmentRTL {}
        }
        CheckBox { id: libraries; textId: TextId.CachedLibraries; Layout.fillWidth: true }
        CheckBox { id: catalogs; textId: TextId.CachedCatalogs; Layout.fillWidth: true }

        buttons: Button { id: clear; objectName: "clearSelectedCaches"; kind: Button.Destructive; textId: TextId.ClearText }
    }
}
