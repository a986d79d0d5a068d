/*
 * Checks the course catalogue from the outside: what the grid shows after folders, search,
 * sorting, filters and favourites, and what is left of those choices after a course or a restart.
 * The tests that need special data write the files first and call Start afterwards, so that the
 * app loads them as it comes up. Most checks compare the tile names in order, so they cover
 * sorting as well as selection.
 */
#include "catalog/course/CourseWindow.h"
#include "catalog/favorites/CourseFavorites.h"
#include "catalog/grid/CoursesScrollerController.h"
#include "platform/system/Files.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Toggle.h"
#include "ui/profiles/Personalization.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CatalogueJourney = CourseJourney;

// Holds a screenshot back until the previews are loaded. With no tile on the screen none_of is
// true at once, so a caller has to make sure that the tiles are there. A failed ASSERT leaves just
// this function, and the test goes on.
void WaitForPictures(User& user)
{
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::none_of(user.FindAll("courseTile") + user.FindAll("bigPreview"), [](QQuickItem* item) {
            // A big preview is itself the picture, while a tile has it as a child.
            const auto* picture =
                item->objectName() == "bigPreview" ? qobject_cast<ui::Picture*>(item) : item->findChild<ui::Picture*>();
            return picture->IsEmpty();
        });
    }));
    Advance(0.5);
}

TEST_F(CatalogueJourney, FoldersSearchSortAndFiltersEachChangeTheGrid)
{
    Start();
    Tile(user(), "Gearbox");
    WaitForPictures(user());
    user().Screenshot("catalogue");
    EXPECT_EQ(TileNames(user()).size(), 8);
    EXPECT_FALSE(user().Sees("downloadCourse") || user().Sees("favorite"));

    user().Click("filterAnimation");
    Choose(user(), "sort", "Name, Z to A");
    EXPECT_THAT(TileNames(user()), ElementsAre("Phases of the Moon", "Four-stroke engine", "Electric motor"));
    // The second filter narrows the first: a course has to pass both, so three tiles become two.
    user().Click("filterStructure");
    EXPECT_THAT(TileNames(user()), ElementsAre("Four-stroke engine", "Electric motor"));
    user().Click("filterAnimation");

    user().Click("search");
    user().Type("MOLEC");
    EXPECT_THAT(TileNames(user()), ElementsAre("Water molecule", "Acrylonitrile molecule"));
    // The letter is added to what was typed before, so the search is now for "MOLECx".
    user().Type("x");
    EXPECT_THAT(TileNames(user()), IsEmpty());
    EXPECT_TRUE(user().Sees("No course matches"));
    user().Screenshot("catalogue-empty");

    Choose(user(), "folders0", "Categories");
    Choose(user(), "folders1", "Biology");
    EXPECT_THAT(TileNames(user()), ElementsAre("Light microscope", "Human eye"));
    // Choosing a folder must have emptied the search field, or the grid would have stayed empty.
    EXPECT_FALSE(user().Sees("MOLECx"));

    user().Click("website");
    EXPECT_THAT(urlOpener.opened, ElementsAre(QUrl("https://movra.example.org")));
}

TEST_F(CatalogueJourney, ACourseOpensFromItsTileAndTheMenuComesBackAsItWasLeft)
{
    Start();
    Choose(user(), "folders0", "Technology");
    Choose(user(), "folders1", "Machines");
    user().Click(Tile(user(), "Four-stroke engine"));
    user().Find("relatedStrip");
    WaitForPictures(user());
    user().Screenshot("course-window");
    EXPECT_TRUE(user().Sees("mode1") && user().Sees("mode2") && user().Sees("createSlides"));
    EXPECT_EQ(user().FindAll("courseTile", user().Find("relatedStrip")).size(), 2);

    user().Click(user().Find("Gearbox", user().Find("relatedStrip")));
    Advance(0.5);
    // The related course takes over the window, along with its own set of modes.
    EXPECT_EQ(user().Find<catalog::CourseWindow>()->Label(), "Gearbox");
    EXPECT_FALSE(user().Sees("mode2"));
    user().Click("mode1");
    WaitForCourse(Sample::Gearbox);

    user().Click("relatedCourses");
    WaitForPictures(user());
    user().Screenshot("related-courses");
    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");
    user().Find("folders2");
    EXPECT_THAT(TileNames(user()), ElementsAre("Gearbox", "Four-stroke engine", "Electric motor"));
    EXPECT_TRUE(user().Sees("Technology") && user().Sees("Machines"));
    WaitForPictures(user());
    user().Screenshot("catalogue-folders");
}

TEST_F(CatalogueJourney, OldFavouritesGoToTheUserWhoClaimsThemAndFollowTheActiveUser)
{
    // The old list names 102 twice; the new file must hold it once.
    WriteFile(DataPath("Data/FavoriteCourses.json"), "[102,102,105]");
    ui::Personalization::AddUser("ada@example.org");
    ui::Personalization::AddUser("bob@example.org");
    Start();
    user().Click("email");
    user().Key(Qt::Key_A, Qt::ControlModifier);
    user().Type("Ada@example.org");
    user().Screenshot("favourites-question");
    user().Click("Keep your favourites?");
    user().Click("keepFavorites");
    user().Find("Your favourites have been moved");
    user().WaitUntilGone("keepFavorites");
    const auto isStarred = [&](const QString& name) {
        return static_cast<ui::Toggle*>(user().Find("favorite", Tile(user(), name)))->IsOn();
    };
    EXPECT_TRUE(isStarred("Water molecule") && isStarred("Gearbox") && !isStarred("Human eye"));
    EXPECT_FALSE(QFile::exists(DataPath("Data/FavoriteCourses.json")));
    EXPECT_EQ(movra::ReadFile(catalog::CourseFavorites::FilePath()),
              R"([{"Email":"ada@example.org","Ids":[102,105]}])");

    Restart();
    user().Click(user().Find("favorite", Tile(user(), "Human eye")));
    WaitForPictures(user());
    user().Screenshot("favourites");
    user().Click("filterFavorites");
    // With the favourites filter on, removing a star must take the tile out of the grid at once.
    user().Click(user().Find("favorite", Tile(user(), "Gearbox")));
    EXPECT_THAT(TileNames(user()), ElementsAre("Water molecule", "Human eye"));

    ui::Personalization::ChangeActiveUser("bob@example.org");
    EXPECT_THAT(TileNames(user()), IsEmpty());
    ui::Personalization::ChangeActiveUser("");
    // With no active user the full catalogue is back, although the filter was never clicked off.
    EXPECT_EQ(TileNames(user()).size(), 8);
}

TEST_F(CatalogueJourney, ALongListRecyclesItsRowsInEitherDirection)
{
    WriteFile(DataPath("Data/Books/ar.json"), MadeUpCourseList(401));
    WriteFile(DataPath("Data/Libraries/1/ar.json"), MadeUpLibrary(1, 0, 401));
    // Course 1007 has a readable date and moves to the front; the unreadable date of 1003 must
    // neither move its course nor stop the loading.
    WriteFile(DataPath("Data/Books/statuses.json"),
              R"({"lastOpenDates":{"1003":"no date","1007":"2026-01-02 03:04:05Z"}})");
    Start("ar");
    Tile(user(), "Course 0");
    EXPECT_THAT(TileNames(user()).first(3), ElementsAre("Course 7", "Course 0", "Course 1"));
    user().Screenshot("catalogue-arabic");

    auto* grid = user().Find<catalog::CoursesScrollerController>();
    QMetaObject::invokeMethod(grid->property("scroller").value<QObject*>(), "positionViewAtEnd");
    EXPECT_EQ(TileNames(user()).last(), "Course 400");
    // Of 401 courses at most 16 have tiles, which is four rows of four.
    EXPECT_LE(TileNames(user()).size(), 16);
    EXPECT_TRUE(user().Sees("Cell 400 to 403"));
    // At the end of the list the first course has no button on the screen, so asking for its
    // rectangle throws.
    EXPECT_THROW(grid->GetFirstCourseButtonRect(), Error);
    EXPECT_GE(grid->GetCellRectForPresentation().Row(), 97);
    EXPECT_LT(grid->GetRandomCellRect().Row(), 100);

    user().Click("search");
    user().Type("e 1");
    // The search "e 1" matches across the space in "Course 1" and brings the grid back to its
    // first row, whose reused cells must show the new titles.
    EXPECT_EQ(grid->GetFirstCourseButtonRect().RowCellViews().front()->Title(), "Course 1");
}

TEST_F(CatalogueJourney, WithoutLibrariesTheUserIsSentOnline)
{
    // Both files have to be unreadable, since one good library would keep the count above zero.
    for (const char* library : {"1", "2"})
        WriteFile(DataPath(QString("Data/Libraries/%1/en.json").arg(library)), "broken");
    Start();
    user().Click("OK");
    EXPECT_TRUE(CountLogged("Error while loading libraries: Loaded zero libraries"));
    EXPECT_TRUE(movra::ReadFile(DataPath("user.cfg")).contains("config.autonomous \"0\""));
    WaitForReload();
}

} // namespace
} // namespace movra::test
