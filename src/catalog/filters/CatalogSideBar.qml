import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

/// The folders and the filters of the catalogue; the items put into it stand at its foot.
Card {
    default property alias footer: footer.data
    readonly property alias folders: rootFolders
    readonly property list<Toggle> filters: [structure, animation, downloaded, favorites, presentations]

    objectName: "catalogSideBar"
    implicitWidth: 392
    radius: 20

    CourseFiltrationFolders { baseDropdown: rootFolders }
    CourseFiltrationModes { byStructure: structure; byAnimation: animation; byDownload: downloaded }

    ScrollView {
        anchors { fill: parent; leftMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: footer.height + Theme.padding }
        gutter: Theme.gap

        // A column of layouts, not a layout of layouts: Qt Quick's nested layouts can take a change of the inner ones
        // during the outer one's polish for a loop.
        Column {
            width: parent.width
            spacing: 4

            SectionTitle { textId: TextId.Library }
            ColumnLayout {
                objectName: "folderChain"
                width: parent.width
                spacing: Theme.gapSmall

                FolderDropdown { id: rootFolders; objectName: "rootFolders" }
            }
            SectionTitle { textId: TextId.ShowOnly; topPadding: Theme.gapSmall }
            ColumnLayout {
                objectName: "filters"
                width: parent.width
                spacing: 4

                FilterToggle { id: structure; objectName: "filterStructure"; icon: "view_in_ar"; textId: TextId.ModeStructure }
                FilterToggle { id: animation; objectName: "filterAnimation"; icon: "play_circle_outline"; textId: TextId.ModeAnimation }
                FilterToggle { id: downloaded; objectName: "filterDownloaded"; icon: "offline_pin"; textId: TextId.OnThisDevice }
                FilterToggle {
                    id: favorites

                    objectName: "filterFavorites"
                    icon: "star_border"
                    textId: TextId.Favorites

                    CourseFiltrationFavorites {}
                    TooltipTrigger { textId: TextId.FavoritesNeedUser }
                    DisableIfNoActiveUser {}
                }
                FilterToggle {
                    id: presentations

                    objectName: "filterPresentations"
                    icon: "slideshow"
                    textId: TextId.MyPresentations

                    CourseFiltrationPresentations { content: presentationsHint; conflictToggles: [structure, animation, downloaded, favorites] }
                }
                Caption {
                    id: presentationsHint

                    visible: false
                    textId: TextId.PresentationsFilterHint
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gap
                }
            }
        }
    }
    ColumnLayout {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 4

        Divider { Layout.fillWidth: true; Layout.bottomMargin: Theme.gapSmall }
    }

    component SectionTitle: Caption {
        width: parent.width
        height: 52 + topPadding
        leftPadding: LayoutMirroring.enabled ? 0 : Theme.gapSmall
        rightPadding: LayoutMirroring.enabled ? Theme.gapSmall : 0
        font.weight: Font.DemiBold
    }
}
