/*
 * Tests the records read from JSON, the conversion of a library index into a tree, and the file of
 * modification and opening dates. The record tests parse small documents with odd entries, build
 * the lookup tables and check what is kept and in which order. The status tests write the file
 * first or read it back, because BooksCacheManager gathers its saves and the disk can lag behind
 * memory.
 */
#include "content/books/BooksCacheManager.h"
#include "content/libraries/LibraryTree.h"
#include "content/records/CoursesList.h"
#include "content/records/LoadedCoursesState.h"
#include "core/config/AppData.h"
#include "core/texts/TextFieldData.h"
#include "tests/core/support/CoreTest.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace content;
using testing::ElementsAre;
using RecordsTest = CoreTest;
using BooksStatusTest = CoreTest;

// Joins the ids of a list of pointers in order. The field is called Id in some types and id in
// others, and the choice is made at compile time.
QString Ids(const auto& nodes)
{
    QStringList ids;
    for (const auto& node : nodes) {
        if constexpr (requires { node->Id; })
            ids.append(node->Id);
        else
            ids.append(node->id);
    }
    return ids.join(' ');
}

TEST_F(RecordsTest, ListsPublishedCoursesInDocumentOrder)
{
    const Json document = ParseJson(R"({"courses": [
        {"TQ_ID": 9, "status": "1", "modes": [1, "2"], "name": "l&#39;a&#39;", "filter": ["c&#39;"]},
        {"tq_id": "0042", "status": 1}, {"tq_id": "9", "status": 1, "name": "twin"}, {"tq_id": "3", "status": 0},
        {"tq_id": "", "status": 1}, {"tq_id": "../x", "status": 1}, null]})");
    auto list = FromJson<CoursesList>(document);
    list.CreateDictionaries();
    // Keys match in any case, and numbers and strings are interchangeable, so "TQ_ID": 9 becomes
    // "9". The second "9", the unpublished 3, the empty id, the path and the null are dropped.
    EXPECT_EQ(Ids(*list.courseById), "9 0042");
    EXPECT_EQ(CountLogged("twin"), 1);
    EXPECT_EQ(CountLogged("../x"), 1);

    const core::CoursePtr course = list.courseById->Find("9");
    EXPECT_TRUE(course->DoesContainStructure() && course->DoesContainAnimation());
    EXPECT_FALSE(list.courseById->Find("0042")->DoesContainStructure());
    // The same text is returned undecoded for "en" and decoded for "uk", so decoding happens on
    // access and follows the current language.
    EXPECT_EQ(course->GetName(), "l&#39;a&#39;");
    core::TextFieldData::CurrentLanguageCode = "uk";
    EXPECT_EQ(course->GetName(), "l'a'");
    EXPECT_THAT(course->GetCategories(), ElementsAre("c'"));

    core::AppData::IsDevMode = true;
    list.CreateDictionaries();
    // Switching the mode does not bring course 3 back into a list that was already prepared. The
    // document has to be read again, as below.
    EXPECT_EQ(Ids(*list.courseById), "9 0042");
    list = FromJson<CoursesList>(document);
    list.CreateDictionaries();
    EXPECT_EQ(Ids(*list.courseById), "9 0042 3");
}

TEST_F(RecordsTest, StepsQuestionsAndTheStudyFrame)
{
    LoadedCoursesState state;
    EXPECT_EQ(state.GetStudyFrameData(), nullptr);
    state.InteractiveAnimations = std::make_shared<
        InteractiveAnimationsData>(FromJson<InteractiveAnimationsData>(ParseJson(
        R"({"InteractiveAnimations": [{"id": 70, "title": "A"}, {"id": 5, "title": "B", "action": "", "mesh": "lid"}],
            "Questions": [{"processId": 1, "answer": "y", "options": ["x", "y", "y"]}, {"answer": "z"}]})")));
    InteractiveAnimationsData& data = *state.InteractiveAnimations;
    data.InitDictionaries();

    // The ids 70 and 5 from the document are replaced by positions, so the second step is found
    // under 1.
    EXPECT_EQ(data.AnimationsById.at(1).frameId, 1);
    EXPECT_FALSE(data.AnimationsById.at(0).HasAction());
    EXPECT_TRUE(data.HasAnyActions());
    // Without an action the title is used. An action that is present but empty counts as given and
    // yields an empty text.
    EXPECT_EQ(data.AnimationsById.at(0).GetActionText(), "A");
    EXPECT_EQ(data.AnimationsById.at(1).GetActionText(), "");
    EXPECT_EQ(data.questions[0].frameId, "1");
    // The answer "y" occurs at positions 1 and 2 and the first one counts. The next question has
    // no options, which gives -1.
    EXPECT_EQ(data.questions[0].AnswerId(), 1);
    EXPECT_EQ(data.questions[1].AnswerId(), -1);

    // Only 0 and 1 are positions of the two steps. -1 and 2 lie just outside and must give a null
    // pointer.
    for (const auto& [position, title] : {std::pair{-1, ""}, {0, "A"}, {1, "B"}, {2, ""}}) {
        state.CourseData = std::make_shared<core::CourseData>(core::CourseData{.studyFrameId = position});
        EXPECT_EQ(state.GetStudyFrameData() ? state.GetStudyFrameData()->title : "", title);
    }

    int assignments = 0;
    QObject::connect(&state, &LoadedCoursesState::OnModelAssemblyChanged, [&] { ++assignments; });
    state.SetIsModelAssembled(true);
    EXPECT_EQ(assignments, 1);
}

TEST_F(RecordsTest, ALibraryIndexBecomesATreeInReverseOrder)
{
    const LibraryItems index{{{12, "Physics", "library", "12"},
                              {1, "A", "folder", "12.3"},
                              {2, "", "file", "12.3.9", "V"},
                              {3, "B", "folder", "12.3.1"},
                              {4, "C", "folder", "12.3.1.5"},
                              {5, "", "file", "12.3.10.4", "U"},
                              {6, "", "file", "12.3.1.5.8", "U"},
                              {7, "", "file", "", "dropped"}}};
    Task<LibsInfo> atOnce = ConvertLibHierarchy(index, false);
    ASSERT_TRUE(atOnce.IsDone());
    const LibsInfo library = atOnce.Result();

    EXPECT_EQ(library.Id + library.Name, "12Physics");
    // Items are handled from last to first, so 12.3 comes before 12, finds no parent and becomes a
    // top group itself. The group id is the last part of the compound id.
    ASSERT_EQ(Ids(library.Grps), "3 12");
    EXPECT_EQ(CountLogged("Cannot find parentId = 12 for id = 3"), 1);
    const Group& top = *library.Grps[0];
    EXPECT_EQ(top.ParentId, "");
    EXPECT_EQ(Ids(GroupExtensions::GetDescendants(top)), "1 U 5 U V");
    EXPECT_EQ(top.Children[0]->Children[0]->ParentId, "10");
    EXPECT_EQ(Ids(*top.GetDescendantGroups()), "1 5");
    EXPECT_EQ(Ids(*top.GetAllDescendantCourses()), "U U V");
    EXPECT_EQ(Group::GetAllCourseIds(library.Grps), QSet<QString>({"U", "V"}));
    EXPECT_FALSE(library.Grps[1]->GetDescendantGroups());

    Task<LibsInfo> spread = ConvertLibHierarchy(index, true);
    // With true the work is spread over turns of the event loop, so the task cannot be finished on
    // return. The tree must be the same.
    EXPECT_FALSE(spread.IsDone());
    EXPECT_EQ(Ids(Await(std::move(spread)).Grps), "3 12");
}

TEST_F(BooksStatusTest, ComparesInUtcAndSurvivesDamage)
{
    WriteFile(directoryPath.BooksCacheStatus(),
              R"({"modifiedDates": {"a": "2024-03-05 14:07:09Z", "b": "soon", "c": []}, "lastOpenDates": {"1": 5}})");
    BooksCacheManager status(directoryPath);
    Await(status.Init());
    // 17:07:09 at three hours ahead of UTC is the recorded 14:07:09Z, so both are the same moment.
    // One second more makes the book outdated.
    const QDateTime recorded({2024, 3, 5}, {17, 7, 9}, Qt::OffsetFromUTC, 3 * 3600);
    EXPECT_EQ(status.GetModifiedDate("a"), recorded);
    EXPECT_TRUE(status.IsBookUpToDate("a", recorded));
    EXPECT_FALSE(status.IsBookUpToDate("a", recorded.addSecs(1)));
    EXPECT_FALSE(status.IsBookUpToDate("b", recorded));
    EXPECT_EQ(status.GetLastOpenedDate("1"), "0001-01-01 00:00:00Z");

    for (const char* damaged : {"", "{\"modifiedDates\": {", "[]", "null"}) {
        WriteFile(directoryPath.BooksCacheStatus(), damaged);
        BooksCacheManager fresh(directoryPath);
        Await(fresh.Init());
        EXPECT_TRUE(fresh.IsDataLoaded());
    }
    // All four damaged files end in a loaded state, but only three of them are logged.
    EXPECT_EQ(CountLogged("Starting with an empty books status"), 3);
}

TEST_F(BooksStatusTest, GathersSavesAndLosesNone)
{
    const auto saved = [&] { return ReadFile(directoryPath.BooksCacheStatus()).toStdString(); };
    {
        BooksCacheManager status(directoryPath);
        Await(status.Init());
        status.SetBookModifiedDate("first");
        status.SetBookModifiedDate("second");
        // The first change is written at once, while the second waits to be gathered with later
        // ones and is still missing from the file.
        EXPECT_THAT(saved(), testing::MatchesRegex(
                                 R"(\{"modifiedDates":\{"first":"[0-9-]{10} [0-9:]{8}Z"\},"lastOpenDates":\{\}\})"));
        Advance(1.1s);
        EXPECT_THAT(saved(), testing::HasSubstr("second"));
        status.SetLastOpenDate("third");
    }
    // No time was allowed for this save, so it can only have been written when the manager was
    // destroyed at the end of the block.
    EXPECT_THAT(saved(), testing::HasSubstr("third"));
}

} // namespace
} // namespace movra::test
