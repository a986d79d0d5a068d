import QtQuick
import Movra.Catalog
import Movra.Ui

RelatedCoursesView {
    objectName: "relatedStrip"
    implicitWidth: tiles.implicitWidth
    implicitHeight: heading.height + tiles.implicitHeight + scroll.gutter
    visible: false
    listView: list

    Label { id: heading; width: parent.width; height: 44; textId: TextId.RelatedCourses; font.weight: Font.DemiBold }
    CoursesSimpleListView {
        id: list

        anchors { fill: parent; topMargin: heading.height }
        contentRoot: tiles
        tile: CourseTile { width: 232; height: 216; compact: true }

        ScrollView {
            id: scroll

            anchors.fill: parent
            vertical: false

            // As wide as the view at least, so that a short row starts on the reading side.
            Item {
                width: Math.max(tiles.width, list.width)

                Row { id: tiles; anchors.left: parent.left; padding: 6; spacing: Theme.gap }
            }
        }
    }
}
