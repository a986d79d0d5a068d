import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Content
import Movra.Core
import Movra.Ui

/// The catalogue. On a canvas wider than the reference it stays together in the middle.
Rectangle {
    objectName: "MainMenu"
    anchors.fill: parent
    color: Theme.page

    PlayRandomBckMusic { volume: 0.08 }
    FavoritesIntegration {}
    NoCoursesLabel { content: nothingFound }
    ButtonClicksTracker {
        ButtonEvent { button: downloads; buttonName: "downloads_click" }
        ButtonEvent { button: website; buttonName: "website_click" }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
        width: 1920

        Row {
            anchors { left: sideBar.left; leftMargin: Theme.gapSmall; verticalCenter: finder.verticalCenter }
            spacing: Theme.gap

            Rectangle {
                width: Theme.target
                height: Theme.target
                radius: 20
                color: Theme.interactive

                Icon { anchors.centerIn: parent; name: "view_in_ar"; size: 42; color: Theme.inverse }
            }
            Heading { anchors.verticalCenter: parent.verticalCenter; text: "Movra"; font { pixelSize: Theme.fontTitle; weight: Font.Bold } }
        }
        Row {
            id: finder

            anchors { left: grid.left; leftMargin: grid.inset; top: parent.top; topMargin: Theme.padding }
            spacing: Theme.gap

            SearchField { objectName: "search"; width: 432; placeholderId: TextId.SearchCourses; CourseSearch {} }
            Dropdown { objectName: "sort"; width: 392; icon: "sort"; CourseSorting {} }
        }
        CatalogSideBar {
            id: sideBar

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapLarge; topMargin: 128 }

            ListRow { id: downloads; objectName: "downloads"; icon: "get_app"; textId: TextId.Downloads; Layout.fillWidth: true; DownloadsWindowButton {} }
            ListRow { id: website; objectName: "website"; icon: "language"; text: site.label; Layout.fillWidth: true; WebsiteButton { id: site } }
        }
        CourseGrid {
            id: grid

            anchors { left: sideBar.right; leftMargin: Theme.gapLarge; top: sideBar.top; topMargin: -inset; bottom: parent.bottom }
        }
        EmptyState {
            id: nothingFound

            anchors { centerIn: grid; verticalCenterOffset: -64 }
            width: 640
            visible: false
            textId: TextId.NoCourses
            hintId: TextId.NoCoursesHint
        }
    }
}
