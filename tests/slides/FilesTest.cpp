/*
 * Follows presentation files from creation through saving, renaming and reloading, using real
 * files in the test's own folder. The registry keeps the list of known files, the loader holds the
 * one open presentation, and the files UI puts dialogs and messages on top of both. All of them
 * come from one context, so a change made through one is seen by the others. Tests put files on
 * disk with Put, which does not register them, or start from an unsaved presentation with Edited.
 */
#include "platform/system/Files.h"
#include "core/files/FileHandler.h"
#include "core/scenes/PreSceneClose.h"
#include "slides/files/PresentationEventsTracker.h"
#include "slides/files/SavePresentationWindow.h"
#include "slides/files/SlidesFilesRegistry.h"
#include "slides/files/SlidesFilesUI.h"
#include "slides/files/SlidesLoader.h"
#include "slides/saved/FileRevealer.h"
#include "slides/saved/OptionMenu.h"
#include "slides/saved/PresentationView.h"
#include "tests/content/support/FakeAnalytics.h"
#include "tests/ui/support/FakeFileDialogs.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace movra::slides {
namespace {

using namespace test;

class PresentationFiles : public InterfaceFixture
{
protected:
    PresentationFiles()
    {
        context.BindInstance<ui::IFileDialogs>(dialogs);
        context.Bind<ISlidesFilesRegistry, SlidesFilesRegistry>();
        context.Bind<core::PreSceneClose>();
        context.Bind<SlidesLoader>();
        context.Bind<SlidesFilesUI>();
        // The factory is built by hand because it needs the context itself besides the stage.
        context.BindFactory<OptionMenuFactory>(
            [](Context& own) { return std::make_unique<OptionMenuFactory>(own.Get<Stage>(), own); });
        context.Bind<FileRevealer>();
    }

    ISlidesFilesRegistry& Registry() { return context.Get<ISlidesFilesRegistry>(); }
    SlidesLoader& Loader() { return context.Get<SlidesLoader>(); }
    SlidesFilesUI& Files() { return context.Get<SlidesFilesUI>(); }
    QString PathOf(const QString& name) const
    {
        // The path is cleaned so that it can be compared as a string with the paths in the
        // registry. A name may contain folders: "elsewhere/taken" ends up in a subfolder.
        return QDir::cleanPath(directoryPath.SlidesFolder() + '/' + name + ".mvr");
    }

    QString Put(const QString& name, const QByteArray& content = R"({"courseId":1})") const
    {
        core::FileHandler::WriteBytesFile(PathOf(name), content);
        return PathOf(name);
    }

    // Leaves a presentation of course 7 with one slide that has never been saved, so it has no
    // metadata yet.
    PresentationPtr Edited()
    {
        Loader().CreateNewPresentation("7");
        Loader().LoadedPresentation()->AddSlide();
        return Loader().LoadedPresentation();
    }

    FakeFileDialogs dialogs;
};

TEST_F(PresentationFiles, AStartForgetsWhatIsGoneAndFindsWhatIsNew)
{
    Registry().AddFileToRegistry(Put("known"), "9");
    // Only the path is registered and no file is written, so the next start has an entry to
    // forget.
    Registry().AddFileToRegistry(PathOf("gone"), "8");
    Put("class 7/by hand.v2", R"({"courseId":2})");
    // Broken JSON and a bare null both sit in the folder, but neither may become an entry.
    Put("damaged", "{");
    Put("nothing", "null");

    // A second registry over the same folder plays the next start of the program: all it knows
    // comes from the disk.
    SlidesFilesRegistry next(directoryPath);
    Await(next.Initialize());
    EXPECT_TRUE(next.IsMetadataInitialized());
    EXPECT_EQ(next.GetCourseIdsWithLocalPresentations(), QStringList({"9", "2"}));
    // Adding a known path returns the existing entry, so the course stays 9 and does not become 1.
    EXPECT_EQ(next.AddFileToRegistry(PathOf("known"), "1")->associatedCourseId, "9");
    EXPECT_EQ(QString(ReadFile(directoryPath.SlidesMetadata())),
              QString(R"([{"name":"known","path":"%1","associatedCourseId":"9"},)"
                      R"({"name":"by hand.v2","path":"%2","associatedCourseId":"2"}])")
                  .arg(PathOf("known"), PathOf("class 7/by hand.v2")));

    // Once the list itself is unreadable, courses are taken from the files again. "known"
    // therefore turns from 9, which only the list knew, into the 1 written in its content.
    WriteFileAtomically(directoryPath.SlidesMetadata(), "[{");
    SlidesFilesRegistry afterDamage(directoryPath);
    Await(afterDamage.Initialize());
    EXPECT_EQ(afterDamage.GetCourseIdsWithLocalPresentations(), QStringList({"2", "1"}));
}

TEST_F(PresentationFiles, ARenameOverwritesNothing)
{
    const MetadataPtr entry = Registry().AddFileToRegistry(Put("mine"), "1");
    Registry().AddFileToRegistry(Put("elsewhere/taken"), "2");
    Put("unregistered", "precious");
    // TryToRename returns the name that is valid afterwards, so a refusal gives back the old one.
    // Refused are names with nothing usable in them, the entry's own name, a name registered in
    // another folder, and a file on disk that the registry does not know.
    for (const char* refused : {"", " ?* ", "mine", "taken", "unregistered"})
        EXPECT_EQ(Registry().TryToRename(entry, refused), "mine") << refused;
    EXPECT_EQ(ReadFile(PathOf("unregistered")), "precious");

    // The slash is dropped, the ends are trimmed and inner runs of spaces shrink to one. The dots
    // that remain are part of a plain file name, so the file stays in its folder.
    EXPECT_EQ(Registry().TryToRename(entry, "  ../new   name "), "..new name");
    EXPECT_EQ(entry->path, PathOf("..new name"));
    EXPECT_TRUE(QFile::remove(entry->path));
    // With the file gone the move fails, and the entry must keep its name.
    EXPECT_EQ(Registry().TryToRename(entry, "late"), "..new name");
    EXPECT_FALSE(Registry().IsFileExists("..new name"));
}

TEST_F(PresentationFiles, AFileThatCannotBeOpenedLeavesTheOpenPresentation)
{
    const PresentationPtr edited = Edited();
    for (const QString& path : {Put("null", "null"), Put("damaged", "{"), Put("foreign", "[1]"), PathOf("missing")}) {
        EXPECT_EQ(Files().TryLoadingPresentationFile(path), std::nullopt);
        user.Click("OK");
        // The next failure shows the same button, so the old message has to be gone before the
        // loop goes on.
        user.WaitUntilGone("OK");
    }
    EXPECT_EQ(Files().TryLoadingPresentationFile(Put("fine")), "1");
    // Undoes the successful load: the unsaved presentation returns as the same object, still
    // without metadata and still unsaved.
    Loader().RevertLoad();
    EXPECT_EQ(Loader().LoadedPresentation(), edited);
    EXPECT_EQ(Loader().LoadedPresentationMetadata(), nullptr);
    EXPECT_EQ(edited->GetSlideCount(), 1);
    EXPECT_TRUE(Files().HasUnsavedChanges());
}

TEST_F(PresentationFiles, ASceneGetsOnlyAPresentationOfItsCourseAndEndsOnlyItsOwn)
{
    Loader().LoadPresentationFile(Put("first"));
    EXPECT_EQ(Loader().Claim("2"), nullptr);

    Loader().LoadPresentationFile(PathOf("first"));
    const PresentationPtr own = Loader().Claim("1");
    Loader().LoadPresentationFile(Put("second"));
    // Another presentation has been loaded since the claim, so releasing the claimed one must
    // leave the newer one open.
    Loader().Release(own);
    EXPECT_EQ(Loader().LoadedPresentationMetadata()->name, "second");

    Loader().CreateNewPresentation("1");
    EXPECT_EQ(Loader().LoadedPresentationMetadata(), nullptr);
}

TEST_F(PresentationFiles, AFailedSaveKeepsTheFileAndDoesNotLetTheUserLeave)
{
    const PresentationPtr edited = Edited();
    Loader().SavePresentationToFile(PathOf("lesson"));
    const QByteArray saved = ReadFile(PathOf("lesson"));
    edited->AddSlide();
    // A folder with something in it now occupies the name with ".tmp" beside the target, which
    // makes the save fail before the old file is touched.
    CreateFolder(PathOf("lesson") + ".tmp/in the way");

    bool hasLeft = false;
    // The callback stands for leaving. It may run only after the changes are saved, and here the
    // save chosen with "Yes" fails.
    Files().CheckPresentationHasUnsavedChanges([&] { hasLeft = true; });
    user.Click("Yes");
    user.Find("Something went wrong. Please try again.");
    EXPECT_FALSE(hasLeft || edited->AreChangesSaved());
    EXPECT_EQ(ReadFile(PathOf("lesson")), saved);
}

TEST_F(PresentationFiles, TheFirstSaveAsksForAFreeNameAndEachIsReported)
{
    FakeAnalytics analytics;
    // The tracker must exist before Edited is called, or it would miss the creation event.
    const PresentationEventsTracker tracker(analytics, Loader());
    Registry().AddFileToRegistry(Put("elsewhere/a"), "2");
    Put("ab", "precious");
    const PresentationPtr edited = Edited();

    Files().StartSavingEvent();
    user.Click("saveUnderName");
    EXPECT_TRUE(user.Sees("Enter a name."));
    // Typing adds to what the field holds, and forbidden characters do not count. The names tried
    // are "a", taken by a registered file in another folder, then "ab", taken by an unregistered
    // one, and finally "abc".
    for (const char* typed : {"/a?", "b"}) {
        user.Type(typed);
        user.Key(Qt::Key_Return);
        EXPECT_TRUE(user.Sees("A presentation with this name already exists."));
    }
    user.Type("c ");
    user.Key(Qt::Key_Return);
    user.WaitUntilGone("saveUnderName");
    EXPECT_EQ(Loader().LoadedPresentationMetadata()->path, PathOf("abc"));

    edited->ReadCurrentSlide()->QuestionData = {QuestionType::SelectOne, "Q", {"a"}, "a"};
    edited->AddSlide();
    // A question without a correct answer is not counted, so the second report says one question
    // on two slides.
    edited->ReadCurrentSlide()->QuestionData = {QuestionType::SelectOne, "Q", {"a"}, ""};
    Files().StartSavingEvent();
    EXPECT_TRUE(edited->AreChangesSaved());
    EXPECT_EQ(analytics.events, QStringList({"presentation_created CourseId=7",
                                             "presentation_saved CourseId=7 QuestionCount=0 SlidesCount=1",
                                             "presentation_saved CourseId=7 QuestionCount=1 SlidesCount=2"}));
}

TEST_F(PresentationFiles, APhoneSavesThroughItsFileDialogAndRevealsNothing)
{
    // The platform is set before saving, as it decides between the name window and the file
    // dialog.
    system.device.kind = PlatformKind::Android;
    dialogs.answer = {PathOf("on a phone")};
    Edited();
    Files().StartSavingEvent();
    ASSERT_TRUE(QFile::exists(PathOf("on a phone")));

    Show("Item { objectName: 'list'; width: 600 }");
    auto* view = stage.Instantiate("slides/saved/SavedPresentation.qml", &Get("list"), context);
    static_cast<PresentationView*>(view)->UpdateData(Loader().LoadedPresentationMetadata());
    user.Click("presentationOptions");
    EXPECT_TRUE(user.Sees("Rename") && user.Sees("Delete"));
    EXPECT_FALSE(user.Sees("Show in folder"));
    // The open menu closes in two ways: by the button that opened it and by a click elsewhere.
    user.Click("presentationOptions");
    user.WaitUntilGone("optionMenu");
    user.Click("presentationOptions");
    user.Click(QPoint(1000, 600));
    user.WaitUntilGone("optionMenu");

    // No file system takes a name this long, so the move itself fails.
    user.Click("presentationOptions");
    user.Click("Rename");
    Get<ui::InputField>("newName").SetText(QString(300, 'x'));
    user.Click("acceptName");
    // After the failed move the field shows the old name again instead of the rejected one.
    EXPECT_EQ(Get<ui::InputField>("newName").Text(), "on a phone");
}

TEST(FileRevealer, ThePathIsOneArgument)
{
    // The command is a list of arguments, so spaces and "&" in a path neither split it nor start
    // anything else. On Windows the slashes are also turned round.
    EXPECT_EQ(FileRevealer::CommandFor(PlatformKind::Windows, "C:/a b/x & calc.mvr"),
              QStringList({"explorer", "/select,", R"(C:\a b\x & calc.mvr)"}));
    EXPECT_EQ(FileRevealer::CommandFor(PlatformKind::MacOS, "/a; b.mvr"), QStringList({"open", "-R", "/a; b.mvr"}));
}

} // namespace
} // namespace movra::slides
