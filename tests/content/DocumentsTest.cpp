#include "content/books/AdditionalConfigsLoader.h"
#include "content/books/CourseBookProviders.h"
#include "content/books/CoursesListProvider.h"
#include "content/books/LocalizedBookProvider.h"
#include "content/libraries/ContentLibraryLoader.h"
#include "content/libraries/ContentLibraryProvider.h"
#include "core/brand/AppConfig.h"
#include "tests/content/support/ContentTest.h"

namespace movra::test {
namespace {

using namespace content;
using core::AppData;
using testing::ElementsAre;
using testing::IsEmpty;

QByteArray List(const QByteArray& name)
{
    return R"({"Courses": [{"tq_id": "1", "status": 1, "name": ")" + name + R"("}]})";
}

// The index holds one library, one folder and one file, linked by their compound ids. Library(3,
// "a") gives library L3 at "3", a folder at "3.1" and a file at "3.1.2" whose unit is "a".
QByteArray Library(int id, const QString& course)
{
    return QString(R"({"LibraryItems": [{"id": %1, "name": "L%1", "type": "library", "compound_id": "%1"},
        {"type": "folder", "compound_id": "%1.1"}, {"type": "file", "compound_id": "%1.1.2", "unit_id": "%2"}]})")
        .arg(id)
        .arg(course)
        .toUtf8();
}

struct DocumentsTest : ContentTest
{
    /// The name of the listed course, as the next start of the application would see it.
    Task<QString> ListedName()
    {
        CoursesListProvider provider(books, directoryPath, language);
        const CourseTable courses = co_await provider.GetCourses();
        // An empty table becomes an empty name. A table with entries must hold course "1", as List
        // builds it, because the result of Find is dereferenced directly.
        co_return courses.empty() ? QString() : courses.Find("1")->name;
    }

    void PutLibrary(int id, const QByteArray& index)
    {
        server.Put(QString("MovraBooks/Translated/LibrariesV2/%1/en.json").arg(id), index);
    }

    const QString listKey = "MovraBooks/Translated/AllCourses/en.json";
    const QString listPath = directoryPath.Books() + "/en.json";
    CoursesListProvider courseList{books, directoryPath, language};
    ObjectStructureBookProvider structures{books, directoryPath, language};
    InteractiveAnimationsBookProvider animations{books, directoryPath, language};
    ContentLibraryLoader libraryLoader{books, status, directoryPath, language, system.device};
    // Must stay declared after libraryLoader and before libraries, which is built from both.
    // Library 67 is left out on purpose: it is reached through GetRelatedCoursesLib instead.
    core::AppConfig brand{.ConfiguredLibraryIds = {3, 5, 7, 8}};
    ContentLibraryProvider libraries{libraryLoader, brand};
};

TEST_F(DocumentsTest, ACopyIsRefreshedOnlyWhenOnlineAndChanged)
{
    WriteFile(listPath, List("packed"));
    server.Put(listKey, List("first"));
    EXPECT_EQ(Await(courseList.GetCourseById("1"))->name, "first");
    EXPECT_EQ(Await(ListedName()), "first");
    // The second provider asks the store again, gets 304 and keeps the file, so the message is
    // logged once.
    EXPECT_EQ(CountLogged("Books in " + listPath + " are up to date"), 1);

    server.Change(listKey, List("second"));
    // courseList already holds its table and answers from it, without noticing the changed
    // document.
    EXPECT_EQ(Await(courseList.GetCourses()).Find("1")->name, "first");
    AppData::AutonomousMode.SetValue("1");
    EXPECT_EQ(Await(ListedName()), "first");
    AppData::AutonomousMode.SetValue("0");
    AppData::IsInternetAvailable = false;
    EXPECT_EQ(Await(ListedName()), "first");
    // The 200 belongs to the first GetCourseById and the 304 to the first ListedName. The reads
    // after the change, from memory, in autonomous mode and offline, must add no request.
    EXPECT_THAT(server.Requests("/content/"),
                ElementsAre("GET /content/" + listKey + " 200", "GET /content/" + listKey + " 304"));

    AppData::IsInternetAvailable = true;
    Await(courseList.UpdateCourses());
    // After the update GetCourseById is still expected to answer from the old table and GetCourses
    // to hand out the new one, so the order of these two checks matters.
    EXPECT_EQ(Await(courseList.GetCourseById("1"))->name, "first");
    EXPECT_EQ(Await(courseList.GetCourses()).Find("1")->name, "second");
    // The copy that was replaced stays beside the new one as a backup, which later tests rely on
    // when the main file is bad or gone.
    EXPECT_EQ(ReadFile(listPath + ".backup"), List("first"));
    EXPECT_THAT([&] { Await(courseList.GetCourseById("2")); },
                testing::ThrowsMessage<Error>("Course with ID = 2 is not found!"));

    // Neither server nor disk has a list for this language. That gives an empty table and a log
    // entry instead of an exception, and no file may be left behind.
    language.TryChangeLocale("kk");
    EXPECT_EQ(Await(ListedName()), "");
    EXPECT_EQ(CountLogged("Could not download course list: "), 1);
    EXPECT_FALSE(courseList.DoesCourseListExistsLocally("kk"));
}

TEST_F(DocumentsTest, TheLastGoodCopyOutlivesWhateverTheStoreSends)
{
    server.Change(listKey, List("good"));
    ASSERT_EQ(Await(ListedName()), "good");
    for (const char* kind : {"html", "empty", "cut", "drop", "status"}) {
        // Each fault is cleared before the next one, so that every kind meets a server that is
        // otherwise in order.
        server.Fault(listKey, kind, 500);
        EXPECT_EQ(Await(ListedName()), "good") << kind;
        server.ClearFaults();
    }
    for (const char* answer : {"null", "[]", R"({"Courses": 5})", R"({"Courses": [)"}) {
        server.Change(listKey, answer);
        EXPECT_EQ(Await(ListedName()), "good") << answer;
    }
    // Nine bad answers were sent, five faults and four documents, and six of them got as far as
    // the parser. Each of the six is logged twice, first with a new download to follow and then
    // without.
    EXPECT_EQ(CountLogged("Cannot parse json (redownload: True): "), 6);
    EXPECT_EQ(CountLogged("Cannot parse json (redownload: False): "), 6);

    server.Change(listKey, "<html>");
    const Book book{"Translated/AllCourses/en.json", listPath};
    // Two unreadable downloads in a row could push the good copy first into the backup and then
    // out of it. The offline read shows that it survives both.
    Await(books.Download(book));
    Await(books.Download(book));
    AppData::IsInternetAvailable = false;
    EXPECT_EQ(Await(ListedName()), "good");
}

TEST_F(DocumentsTest, ASlowStoreIsNotWaitedFor)
{
    WriteFile(listPath, List("local"));
    WriteFile(directoryPath.GetLibPathById("3") + "/en.json", Library(3, "1"));
    server.Put(listKey, List("late"));
    Await(backEnd.CheckConnection());
    server.Fault("/content/", "stall");

    // Both tasks are started before either is awaited, so a single step of the clock takes both
    // past their waiting time.
    Task<QString> name = ListedName();
    Task<Groups> loaded = libraries.GetLibraries();
    // The clock may move only once the request has reached the server; otherwise the time would
    // pass before the download began.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests(listKey).isEmpty(); }));
    Advance(10.1s);
    EXPECT_EQ(Await(std::move(name)), "local");
    EXPECT_EQ(Await(std::move(loaded)).size(), 1u);

    server.ClearFaults();
    // Falling back to the local copy does not abandon the download: once the server answers again,
    // the late list still reaches the disk.
    EXPECT_TRUE(RunUntil([&] { return ReadFile(listPath) == List("late"); }));
}

TEST_F(DocumentsTest, AnOlderCopyNeverPassesForTheDownloadedOne)
{
    server.Put(listKey, List("server"));
    PutLibrary(3, Library(3, "server"));
    Await(courseList.GetCourses());
    Await(libraries.GetLibraries());

    courseList.ClearLocalCachedCoursesList();
    libraryLoader.ClearLocalCachedLibs();
    EXPECT_FALSE(libraries.AreLocalLibrariesExists("en"));
    // The recorded date has to go together with the file. If it stayed, the packed file written
    // below could pass for the downloaded one and the server's 304 would keep it.
    EXPECT_FALSE(ReadFile(directoryPath.BooksCacheStatus()).contains("en.json"));
    WriteFile(listPath, List("packed"));
    WriteFile(directoryPath.GetLibPathById("3") + "/en.json", Library(3, "packed"));
    EXPECT_EQ(Await(ListedName()), "server");
    EXPECT_THAT(Await(libraries.GetAllAvailableCoursesSet(true)), ElementsAre("server"));

    // The download above moved the packed list into the backup. With the main file gone and no
    // connection that backup is used, but once online it must not count as up to date.
    QFile::remove(listPath);
    AppData::IsInternetAvailable = false;
    EXPECT_EQ(Await(ListedName()), "packed");
    AppData::IsInternetAvailable = true;
    EXPECT_EQ(Await(ListedName()), "server");
}

TEST_F(DocumentsTest, CourseDocumentsAreAdaptedAndNeverAnotherCourses)
{
    language.TryChangeLocale("uk");
    const QString folder = "MovraBooks/Translated/";
    server.Put(folder + "ObjectsStructureCourses/007/uk.json",
               R"({"ObjectsStructure": [{"name": "a&#39;", "description": "b&#39;"}]})");
    // An empty document has to fail as JsonError when it is read, and must not remain on disk as
    // local data.
    server.Put(folder + "ObjectsStructureCourses/8/uk.json", "");
    server.Put(folder + "InteractiveAnimationsCourses/007/uk.json", R"({"InteractiveAnimations": [{"title": "t&#39;"}],
        "Questions": [{"question": "q", "answer": "x&#39;", "options": ["", "x&#39;"]}, {"answer": "y&#39;"}]})");

    EXPECT_FALSE(structures.IsLocalDataExist("007"));
    EXPECT_FALSE(Await(structures.IsLocalDataUpToDate("007")));
    Await(structures.Download("007"));
    // The id is used as written, leading zeros included, in the store key as well as in the folder
    // name.
    EXPECT_TRUE(QFile::exists(directoryPath.Units() + "007/Objects/uk.json"));
    EXPECT_TRUE(Await(structures.IsLocalDataUpToDate("007")));
    const ObjectData part = Await(structures.GetObjectStructureData("007"))->objectsStructure.at(0);
    EXPECT_EQ(part.name + part.description, "a'b'");
    EXPECT_THROW(Await(structures.GetObjectStructureData("8")), JsonError);
    EXPECT_FALSE(structures.IsLocalDataExist("8"));

    const auto steps = Await(animations.GetInteractiveAnimationsData("007"));
    EXPECT_EQ(steps->interactiveAnimations.at(0).title, "t'");
    EXPECT_EQ(steps->questions.at(0).answer, "x'");
    // The options become "" and "x'", so the answer "x'" is found at position 1. It matches only
    // if answer and options are both decoded.
    EXPECT_EQ(steps->questions.at(0).AnswerId(), 1);
    // This entry has neither a question text nor options, and its answer is expected to stay as
    // received.
    EXPECT_EQ(steps->questions.at(1).answer, "y&#39;");
}

TEST_F(DocumentsTest, DeveloperModeReadsTheUntranslatedDocuments)
{
    AppData::IsDevMode = true;
    // In developer mode the keys lose both the "Translated" folder and the language code. The
    // interface texts are the exception and keep both.
    server.Put("MovraBooks/AllCourses.json", List("draft"));
    server.Put("MovraBooks/InteractiveAnimationsCourses/4.json", "{}");
    server.Put("MovraBooks/LibrariesV2/7.json", Library(7, "4"));
    server.Put("MovraBooks/Translated/Interface/ru.json", R"({"Interface": {"3": "Отмена"}})");

    EXPECT_EQ(Await(ListedName()), "draft");
    EXPECT_FALSE(Await(animations.GetInteractiveAnimationsData("4"))->HasAnyQuestions());
    EXPECT_EQ(Await(libraries.GetLibraries()).size(), 1u);
    LocalizedBookProvider texts(books, directoryPath);
    const auto table = Await(texts.GetLocalizedStrings("ru"));
    EXPECT_EQ(table->interfaceLocalizedItems.at(0).second, "Отмена");
    // The store has no texts for "kk", so the table already loaded for "ru" is expected back.
    EXPECT_EQ(Await(texts.GetLocalizedStrings("kk")), table);
    for (const char* file : {"Data/Books/AllCourses.json", "Models/Units/4/Animations/4.json", "Data/Libraries/7.json",
                             "Data/Books/Interface/ru.json"})
        EXPECT_TRUE(QFile::exists(directoryPath.Root() + '/' + file)) << file;
}

TEST_F(DocumentsTest, NoIdLeadsOutOfItsFolder)
{
    LocalizedBookProvider texts(books, directoryPath);
    AdditionalConfigsLoader configs(books, directoryPath);
    // The ids cover a bare parent step, a longer climb, an absolute path and a backslash as
    // separator.
    for (const char* id : {"..", "../../x", "/etc/x", "a\\b"}) {
        // The round before ended with the id itself as language, so a valid one must be restored
        // or the first checks would fail for the wrong reason.
        language.TryChangeLocale("en");
        EXPECT_THROW(Await(structures.Download(id)), Error);
        EXPECT_FALSE(structures.IsLocalDataExist(id));
        EXPECT_THROW(Await(texts.ReloadBooks(id)), Error);
        EXPECT_EQ(Await(configs.GetAdditionalSceneData(id)), nullptr);
        // The language code becomes part of file names and keys too, so it has to be refused in
        // the same way as an id.
        language.TryChangeLocale(id);
        EXPECT_THROW(Await(animations.Download("1")), Error);
        EXPECT_THAT(Await(libraries.GetLibraries()), IsEmpty());
        EXPECT_EQ(Await(ListedName()), "");
    }
    // Every id must be refused before a request is made, not by the server's answer.
    EXPECT_THAT(server.Requests("/content/"), IsEmpty());
}

TEST_F(DocumentsTest, TheSceneConfigurationIsOptional)
{
    // A new loader for each call keeps an earlier result in memory from answering. -1 means that
    // there is no configuration.
    const auto bonds = [&](const QString& id) {
        AdditionalConfigsLoader loader(books, directoryPath);
        const auto config = Await(loader.GetAdditionalSceneData(id));
        return config ? config->molecularLinks.at(0).type : -1;
    };
    // The id is padded with zeros to twelve digits, so "123" is stored as "000000000123".
    server.Put("MovraBooks/AdditionalConfigs/000000000123.JSON",
               R"({"molecularLinks": [{"start": "C", "end": "N", "type": 3}]})");
    AppData::AutonomousMode.SetValue("1");
    EXPECT_EQ(bonds("123"), -1);
    EXPECT_THAT(server.Requests(), IsEmpty());

    AppData::AutonomousMode.SetValue("0");
    EXPECT_EQ(bonds("124"), -1);
    EXPECT_EQ(CountLogged("Additional config"), 0);
    EXPECT_EQ(bonds("123"), 3);
    EXPECT_TRUE(QFile::exists(directoryPath.Units() + "000000000123/AdditionalConfig/000000000123.JSON"));

    server.Stop();
    EXPECT_EQ(bonds("123"), 3);
    EXPECT_EQ(bonds("124"), -1);
    AdditionalConfigsLoader loader(books, directoryPath);
    // With the server stopped and no local file, an absent configuration still counts as up to
    // date and its download does not throw, so it cannot hold up a course.
    EXPECT_TRUE(Await(loader.IsLocalDataUpToDate("124")));
    EXPECT_NO_THROW(Await(loader.Download("124")));
}

TEST_F(DocumentsTest, LibrariesLoadSideBySideAndAreKept)
{
    PutLibrary(3, Library(3, "a"));
    PutLibrary(5, Library(5, "hidden"));
    PutLibrary(7, "broken");
    PutLibrary(8, Library(8, "a"));
    PutLibrary(67, Library(67, "related"));

    // Library 5 is configured but not among those loaded, and 7 cannot be parsed. One broken
    // library must not stop the others, and the result keeps the configured order.
    const Groups offered = Await(libraries.GetLibraries());
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->Name + offered[1]->Name, "L3L8");
    EXPECT_EQ(libraryLoader.PercentageValue(), 100);
    EXPECT_EQ(CountLogged("Libraries loaded: 3;7;8"), 1);
    EXPECT_EQ(CountLogged("Cannot parse 7-en at "), 2);
    EXPECT_EQ(CountLogged("Could not load 7: "), 1);

    EXPECT_THAT(Group::GetCourseIds(Await(libraries.GetRelatedCoursesLib())), ElementsAre("related"));
    server.ClearRequests();
    // Libraries 3 and 8 both contain course "a", which the set holds once. The related library
    // does not add its course here.
    EXPECT_THAT(Await(libraries.GetAllAvailableCoursesSet()), ElementsAre("a"));
    EXPECT_EQ(Await(libraries.GetLibraries()), offered);
    EXPECT_THAT(server.Requests(), IsEmpty());
    // The groups are compared as pointers, so equality above means the very same objects, while a
    // forced reload creates new ones from the same documents.
    EXPECT_NE(Await(libraries.GetLibraries(true)), offered);

    EXPECT_TRUE(libraries.AreLocalLibrariesExists("en"));
    EXPECT_FALSE(libraries.AreLocalLibrariesExists("ru"));
    brand.RelatedCoursesLibId = "none";
    // Unlike the configured libraries, which are skipped when they fail, a related library that
    // cannot be loaded is an error for the caller.
    EXPECT_THROW(Await(libraries.GetRelatedCoursesLib(true)), Error);
}

} // namespace
} // namespace movra::test
