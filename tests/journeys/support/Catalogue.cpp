/*
 * Reads and operates the main menu's course tiles for the tests, and builds the JSON of a made-up
 * catalogue of any size. The list and the library index agree on ids, so an index refers to
 * courses that the list contains as long as its range stays within the list.
 */
#include "tests/journeys/support/Catalogue.h"

#include "platform/json/Json.h"

namespace movra::test {

using catalog::CourseCellView;

QStringList TileNames(User& user)
{
    QQuickItem* const grid = user.Find("courseGrid");
    user.CentreOf(grid);
    // The map sorts by tile index, so the names come out in grid order whatever order the items
    // were found in.
    QMap<int, QString> names;
    for (const QQuickItem* face : user.FindAll("courseTile", grid)) {
        const auto* tile = qobject_cast<CourseCellView*>(face->parentItem());
        names[tile->GetIndex()] = tile->Title();
    }
    return names.values();
}

CourseCellView* Tile(User& user, const QString& courseName)
{
    // Climbs from the item that shows the name to the tile around it.
    for (QQuickItem* item = user.Find(courseName); item; item = item->parentItem()) {
        if (auto* tile = qobject_cast<CourseCellView*>(item))
            return tile;
    }
    throw std::logic_error("There is no tile " + courseName.toStdString());
}

void Choose(User& user, const QString& dropdown, const QString& option)
{
    user.Click(dropdown);
    user.Click(option);
    Advance(0.3);
}

QByteArray MadeUpCourseList(int count)
{
    Json courses = Json::array();
    for (int i = 0; i < count; ++i) {
        courses.push_back({{"tq_id", QString::number(1000 + i)},
                           {"name", QString("Course %1").arg(i)},
                           {"status", 1},
                           {"modes", Json::array({"1"})},
                           {"filter", Json::array({QString("Subject %1").arg(i % 20)})}});
    }
    return WriteJson({{"Courses", courses}});
}

QByteArray MadeUpLibrary(int libraryId, int firstCourse, int count)
{
    Json items = Json::array();
    const auto add = [&](int id, const char* type, const QString& path) {
        items.push_back({{"id", id},
                         {"name", QString("%1 %2").arg(type).arg(id)},
                         {"type", type},
                         {"compound_id", path},
                         {"unit_id", QString::number(id)}});
    };
    add(libraryId, "library", "");
    for (int i = 0; i < count; ++i) {
        // With firstCourse 100, i = 50 gives folder 100003 and course 1150, hence the path
        // "100003.1150". The folder's own item is added just ahead of its first course.
        const int folder = 100001 + 2 * (i / 50);
        const int course = 1000 + firstCourse + i;
        if (i % 50 == 0)
            add(folder, "folder", QString::number(folder));
        add(course, "file", QString("%1.%2").arg(folder).arg(course));
    }
    return WriteJson({{"LibraryItems", items}});
}

} // namespace movra::test
