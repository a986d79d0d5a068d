#include "platform/input/Input.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/FileDialogsDesktop.h"
#include "ui/files/FileDialogsMobile.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

class FileDialogRendering : public InterfaceFixture
{
protected:
    FileDialogRendering()
    {
        for (const char* name : {"Lessons/Heart.mvr", "Lessons/Notes.txt", "Lessons/Term #2/Eye.MVR"})
            WriteFile(TempPath(name), "x");
    }

    FileDialogs& Dialogs() { return context.Get<FileDialogs>(); }

    const QString folder = TempPath("Lessons");
    QList<QStringList> answers;
    const IFileDialogs::PathsCallback notePaths = [this](const QStringList& paths) { answers << paths; };
    const IFileDialogs::PathCallback notePath = [this](const QString& path) { answers << QStringList{path}; };
};

TEST(FileDialogTest, ExtensionsGetExactlyOneDot)
{
    EXPECT_EQ(Normalized({{"PDF", {"pdf", ".pdf", "pdf"}}}), (ExtensionFilters{{"PDF", {".pdf"}}}));
    const QDateTime time({2025, 3, 5}, {14, 7, 9, 25});
    EXPECT_EQ(FileDialogsMobile::MakeFileName(time, {{"PDF", {".pdf"}}}), "MovraFile-2025-03-05-14-07-09-0250000.pdf");
    EXPECT_EQ(FileDialogsMobile::MakeFileName(time, {}), "MovraFile-2025-03-05-14-07-09-0250000");
}

TEST_F(FileDialogRendering, APhoneBrowsesInsideTheApplication)
{
    system.device.kind = PlatformKind::Android;
    EXPECT_THROW(context.Get<IFileDialogs>().OpenFolderPanel({}, {}, false), Error);
    Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
    user.Click("Heart.mvr");
    user.Screenshot("file-browser");
    EXPECT_FALSE(user.Sees("Notes.txt"));
    user.Click("Term #2");
    user.Click("Eye.MVR");
    user.Click("Select");
    user.WaitUntilGone("submit");

    Dialogs().OpenFolder(&stage, "Folder", folder, false, notePaths);
    user.Click("Cancel");
    user.WaitUntilGone("submit");
    EXPECT_EQ(CountLogged("Dialog cancelled"), 1);

    Dialogs().SaveFile(&stage, "Keep", folder + "/Term #2", "Untitled", ".mvr", notePath);
    user.Click("up");
    user.Click("Save");
    EXPECT_THAT(answers, ElementsAre(ElementsAre(folder + "/Term #2/Eye.MVR"), testing::_));
    EXPECT_TRUE(answers[1][0].startsWith(folder + "/MovraFile-") && answers[1][0].endsWith("0000.mvr"));
}

TEST_F(FileDialogRendering, ADesktopUsesQtsDialogsAndAnswersACancelWithNothing)
{
    Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
    QQuickItem* const window = stage.Window().contentItem();
    user.Click(user.Find("Heart.mvr", window));
    user.Screenshot("file-dialog-open");
    user.Click(user.Find("Select", window));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }, 5s));

    Dialogs().SaveFile(&stage, "Keep", folder, "Untitled", "mvr", notePath);
    user.Find("Heart.mvr", window);
    user.Screenshot("file-dialog-save");
    EXPECT_TRUE(user.Sees("Type", window));
    user.Click(user.Find("Save", window));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 5s));

    Dialogs().SaveFile(&stage, "Keep", folder, "Heart", "mvr", notePath);
    user.Click(user.Find("Save", window));
    user.Find("Replace the file?");
    user.Click("Cancel");
    user.WaitUntilGone("Replace");

    Dialogs().OpenFolder(&stage, "Folder", folder, false, notePaths);
    user.Click(user.Find("Cancel", window));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }, 5s));
    EXPECT_THAT(answers, ElementsAre(ElementsAre(folder + "/Heart.mvr"), ElementsAre(folder + "/Untitled.mvr"),
                                     ElementsAre(""), ElementsAre()));
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

// Escape would otherwise leave the course as well, and the letters of a name would move the camera.
TEST_F(FileDialogRendering, KeysPressedInQtsDialogStayThere)
{
    Dialogs().SaveFile(&stage, "Keep", folder, "Untitled", "mvr", notePath);
    user.Find("Heart.mvr", stage.Window().contentItem());
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Escape}) {
        user.KeyDown(key);
        EXPECT_FALSE(Input::GetKey(key));
        user.KeyUp(key);
    }
    EXPECT_TRUE(RunUntil([&] { return answers.size() == 1; }, 5s));
    user.KeyDown(Qt::Key_W);
    EXPECT_TRUE(Input::GetKey(Qt::Key_W));
}

} // namespace
} // namespace movra::test
