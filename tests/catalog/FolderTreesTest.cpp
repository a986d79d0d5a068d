/*
 * Tests two views over trees of folders and units: the chain of folder dropdowns and the list of
 * available downloads. Small builders make units and courses from bare ids, so that unit "101" and
 * course "101" belong together by id alone. The first test picks options by index and listens for
 * the groups announced; the second toggles rows by their number, which shifts as folders open.
 */
#include "catalog/downloads/AvailableDownloadsView.h"
#include "catalog/filters/CourseGroupDropdown.h"
#include "catalog/menu/CatalogEvents.h"
#include "tests/platform/support/TestEnvironment.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Dropdown.h"

#include <gmock/gmock.h>

namespace movra::catalog {
namespace {

using content::Group;
using content::GroupPtr;
using content::Groups;
using testing::ElementsAre;
using namespace test;

GroupPtr Unit(const QString& id)
{
    return std::make_shared<Group>(Group{.Type = Group::UNIT_TYPE, .Id = id});
}

core::CoursePtr Course(const QString& id)
{
    return std::make_shared<core::CourseData>(core::CourseData{.id = id, .name = "Course " + id});
}

content::CourseTable Offered(const QStringList& ids)
{
    content::CourseTable courses;
    for (const QString& id : ids)
        courses.Add(Course(id));
    return courses;
}

/// The labels of the rows in view, indented by their depth.
QStringList RowsOf(AvailableDownloadsView& view)
{
    // Two spaces per level: a course at depth 2 reads "    Course 202".
    QStringList rows;
    for (const QVariantMap& row : view.Rows()->Records())
        rows.append(QString(2 * row["depth"].toInt(), ' ') + row["label"].toString());
    return rows;
}

using FolderTrees = InterfaceFixture;

TEST_F(FolderTrees, OfTwoFoldersOfTheSameNameTheChosenOneIsShownAndRestored)
{
    const Groups level{Group::MakeFolder("7", "Physics", {Group::MakeFolder("8", "Mechanics", {Unit("101")})}),
                       Unit("300"),
                       Group::MakeFolder("9", "Physics", {Group::MakeFolder("10", "Optics", {Unit("102")})})};
    const QString chain = TempPath("Chain.qml");
    WriteFile(chain, "import QtQuick.Layouts\nimport Movra.Catalog\n"
                     "ColumnLayout { width: 480; FolderDropdown { objectName: 'chain' } }");
    ShowTemplate(chain);
    auto& root = Get<CourseGroupDropdown>("chain");
    Groups chosen;
    QObject::connect(&CatalogEvents::Instance(), &CatalogEvents::OnNewGroupsSelectd, &root,
                     [&](const Groups& groups) { chosen = groups; });

    root.Init(level, 0);
    Frames();
    EXPECT_EQ(Get<ui::Dropdown>("folders0").Options(), (QStringList{"All", "Physics", "Physics"}));
    Get<ui::Dropdown>("folders0").Choose(2);
    Frames();
    // Option 0 is "All" and the bare unit 300 gets no option, so option 2 is the second Physics
    // folder. That this folder also has index 2 in the level is a coincidence of the data.
    ASSERT_THAT(chosen, ElementsAre(level[2]));
    EXPECT_EQ(Get<ui::Dropdown>("folders1").Options(), (QStringList{"All", "Optics"}));

    // Back from a course, the same folder is chosen again.
    Get<ui::Dropdown>("folders1").Choose(1);
    emit Scenes().OnSceneStartLoad("Objects");
    root.Init(level, 0);
    Frames(2);
    // A lookup by label would stop at the first Physics, which is option 1. The value 2 shows that
    // the folder itself was remembered.
    EXPECT_EQ(Get<ui::Dropdown>("folders0").Value(), 2);
    EXPECT_THAT(chosen, ElementsAre(level[2]->Children[0]));
}

TEST_F(FolderTrees, AFolderLeavesTheDownloadTreeWhenItsOwnCoursesAreOnTheDevice)
{
    // Folder ids are unique within a library only.
    const Groups libraries{Group::MakeFolder("1", "Library A", {Group::MakeFolder("5", "Physics", {Unit("101")})}),
                           Group::MakeFolder("2", "Library B",
                                             {Group::MakeFolder("5", "Physics", {Unit("201")}),
                                              Group::MakeFolder("6", "Chemistry", {Unit("202")})})};
    AvailableDownloadsView view;
    view.Init(libraries, Offered({"101", "201", "202"}));
    // Row numbers refer to the rows in view at that moment. Opening row 0 puts Physics at 1 and
    // moves Library B to 2; opening that puts its Physics at 3 and Chemistry at 4.
    view.ToggleExpanded(0);
    view.ToggleExpanded(2);
    view.ToggleChecked(4);
    view.ToggleExpanded(4);
    EXPECT_THAT(RowsOf(view),
                ElementsAre("Library A", "  Physics", "Library B", "  Physics", "  Chemistry", "    Course 202"));
    // Chemistry was checked while still folded, and its course shows the check once unfolded.
    EXPECT_TRUE(view.Rows()->Records().last()["checked"].toBool());

    // Course 201 is no longer offered, so the Physics folder of Library B goes. The one in Library
    // A has the same id 5 but still holds course 101 and must stay. Chemistry remains unfolded
    // through the update.
    view.UpdateView(Offered({"101", "202"}));
    EXPECT_THAT(RowsOf(view), ElementsAre("Library A", "  Physics", "Library B", "  Chemistry", "    Course 202"));
    view.UpdateView(Offered({}));
    EXPECT_EQ(view.Rows()->Count(), 0);
    // The check outlives its row: 202 is still reported although nothing is offered.
    EXPECT_EQ(view.GetCheckedIds(), QSet<QString>{"202"});
}

} // namespace
} // namespace movra::catalog
