import QtQuick
import Movra.Catalog
import Movra.Ui

RelatedCoursesView {
    id: strip

    readonly property real tileHeight: 216

    objectName: "relatedStrip"
    implicitWidth: tiles.implicitWidth
    // The same before the tiles arrive, so that a window can keep room for them.
    implicitHeight: heading.height + tileHeight + 2 * tiles.padding + scroll.gutter
    visible: false
    listView: list

    Label { id: heading; width: parent.width; height: 44; textId: TextId.RelatedCourses; font.weight: Font.DemiBold }
    CoursesSimpleListView {
        id: list

        anchors { fill: parent; topMargin: heading.height }
        contentRoot: tiles
        tile: CourseTile { width: 232; height: strip.tileHeight; compact: true }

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
