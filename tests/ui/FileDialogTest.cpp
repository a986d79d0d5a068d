/*
 * Works the file browser as a user would and checks both the paths it answers with and how its
 * heading is drawn. The fixture writes a small folder of files and offers two callbacks that add
 * their result to one list, answers. A test opens a dialog, picks or cancels, and waits until the
 * submit button is gone before it opens the next, so the answers stay in the order of the dialogs.
 * The drawing test takes screenshots in four languages and two window sizes and looks for the
 * letters in the pixels.
 */
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/InputField.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/FileDialogsMobile.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// The files cover the awkward names: another extension, one in capitals, and a folder with a space
// and a "#", which would cut the path short if it were taken for a URL unescaped.
class FileDialogRendering : public InterfaceFixture
{
protected:
    FileDialogRendering()
    {
        for (const char* name : {"Lessons/Heart.mvr", "Lessons/Notes.txt", "Lessons/Term #2/Eye.MVR"})
            WriteFile(TempPath(name), "x");
    }

    FileDialogs& Dialogs() { return context.Get<FileDialogs>(); }

    /// The title and the folder of the open browser stand whole in the picture, at the side where a line of the
    /// language begins, and the folder reads from left to right.
    void ExpectHeading(const QImage& picture, const QString& title, const QString& path, bool isRightToLeft)
    {
        // The item's own report is not enough, so the pixels are checked too: a label may claim to
        // be whole and still be covered or lie outside the window. The centre of the letters must
        // be in the right half exactly when the language runs from right to left, past 640 in a
        // picture 1280 wide.
        for (const QString& text : {title, path}) {
            SCOPED_TRACE(text.toStdString());
            const QQuickItem& label = *user.Find(text);
            const QRect letters = LettersOf(label);
            EXPECT_FALSE(label.property("truncated").toBool());
            EXPECT_TRUE(picture.rect().contains(letters));
            EXPECT_TRUE(HoldsLetters(picture, letters));
            EXPECT_EQ(letters.center().x() > picture.width() / 2, isRightToLeft);
        }
        EXPECT_TRUE(ReadsLeftToRight(*user.Find(path), path));
    }

    /// Where the letters of a text item are drawn, in window pixels.
    static QRect LettersOf(const QQuickItem& label)
    {
        // The letters may be narrower than the item. In a label 400 wide, 100 of text starts at
        // 300 when aligned right, at 150 when centred and at 0 otherwise.
        const double width = label.property("contentWidth").toDouble();
        const auto alignment = label.property("effectiveHorizontalAlignment").toInt();
        const double left = alignment == Qt::AlignRight     ? label.width() - width
                            : alignment == Qt::AlignHCenter ? (label.width() - width) / 2
                                                            : 0;
        return label.mapRectToScene({left, 0, width, label.height()}).toAlignedRect();
    }

    /// Whether both halves of that part of the picture hold pixels far darker than the white card: letters.
    static bool HoldsLetters(const QImage& picture, const QRect& area)
    {
        // The right and bottom of a QRect belong to it, so the loops include them.
        const auto inkIn = [&](const QRect& half) {
            for (int y = half.top(); y <= half.bottom(); ++y)
                for (int x = half.left(); x <= half.right(); ++x)
                    if (qGray(picture.pixel(x, y)) < 160)
                        return true;
            return false;
        };
        // Cut to the picture first, because pixel must not be asked for a point outside it.
        const QRect inside = area & picture.rect();
        const int middle = inside.left() + inside.width() / 2;
        // An area from 100 to 139 has its middle at 120 and is split into 100 to 120 and 120 to
        // 139. Asking for ink in both halves catches a text of which only one end is drawn.
        return !inside.isEmpty() && inkIn(inside.adjusted(0, 0, middle - inside.right(), 0))
               && inkIn(inside.adjusted(middle - inside.left(), 0, 0, 0));
    }

    const QString folder = TempPath("Lessons");
    QList<QStringList> answers;
    const IFileDialogs::PathsCallback notePaths = [this](const QStringList& paths) { answers << paths; };
    // A single path is wrapped in a list so that both kinds of answer fit in answers. An empty
    // path thus shows up as a list with one empty string, unlike the empty list of the other
    // callback.
    const IFileDialogs::PathCallback notePath = [this](const QString& path) { answers << QStringList{path}; };
};

TEST(FileDialogTest, ExtensionsGetExactlyOneDot)
{
    // The dot is added where it is missing, and entries that become equal are merged: three
    // spellings leave one ".pdf".
    EXPECT_EQ(Normalized({{"PDF", {"pdf", ".pdf", "pdf"}}}), (ExtensionFilters{{"PDF", {".pdf"}}}));
    const QDateTime time({2025, 3, 5}, {14, 7, 9, 25});
    // The last group is the fraction of the second in seven digits, so 25 ms becomes 0250000.
    // Without a filter the name gets no extension.
    EXPECT_EQ(FileDialogsMobile::MakeFileName(time, {{"PDF", {".pdf"}}}), "MovraFile-2025-03-05-14-07-09-0250000.pdf");
    EXPECT_EQ(FileDialogsMobile::MakeFileName(time, {}), "MovraFile-2025-03-05-14-07-09-0250000");
}

TEST_F(FileDialogRendering, APhoneBrowsesInsideTheApplication)
{
    // Set before the dialogs are first fetched from the context, so that they are those of a
    // phone.
    system.device.kind = PlatformKind::Android;
    EXPECT_THROW(context.Get<IFileDialogs>().OpenFolderPanel({}, {}, false), Error);
    Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
    user.Click("Heart.mvr");
    user.Screenshot("file-browser");
    EXPECT_FALSE(user.Sees("Notes.txt"));
    // Heart.mvr was selected before this folder was entered, yet the answer holds only Eye.MVR:
    // the earlier choice does not carry over. The filter "mvr" accepts the capitals of that name
    // as well.
    user.Click("Term #2");
    user.Click("Eye.MVR");
    user.Click("Select");
    user.WaitUntilGone("submit");

    Dialogs().OpenFolder(&stage, "Folder", folder, false, notePaths);
    // On a phone a cancel is logged and the callback is not run, which is why answers holds two
    // entries after three dialogs.
    user.Click("Cancel");
    user.WaitUntilGone("submit");
    EXPECT_EQ(CountLogged("Dialog cancelled"), 1);

    Dialogs().SaveFile(&stage, "Keep", folder + "/Term #2", "Untitled", ".mvr", notePath);
    user.Click("up");
    user.Click("Save");
    EXPECT_THAT(answers, ElementsAre(ElementsAre(folder + "/Term #2/Eye.MVR"), testing::_));
    // The name offered, "Untitled", is not used here: the file gets a name made from the time and
    // goes into the folder reached with "up". Milliseconds fill only three of the seven digits, so
    // the name ends in four zeros.
    EXPECT_TRUE(answers[1][0].startsWith(folder + "/MovraFile-") && answers[1][0].endsWith("0000.mvr"));
}

TEST_F(FileDialogRendering, ADesktopBrowsesAsAPhoneDoesNamesWhatItSavesAndAnswersACancelWithNothing)
{
    Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
    user.Click("Heart.mvr");
    user.Click("submit");
    user.WaitUntilGone("submit");

    // The name offered gets the filter's extension; a tap on a file takes its name, and its file is not replaced
    // unasked.
    Dialogs().SaveFile(&stage, "Keep", folder, "Untitled", "mvr", notePath);
    Frames(1);
    EXPECT_EQ(Get<InputField>("fileName").Text(), "Untitled.mvr");
    user.Click("submit");
    user.WaitUntilGone("submit");
    Dialogs().SaveFile(&stage, "Keep", folder, "Untitled", "mvr", notePath);
    user.Click("Heart.mvr");
    // The tapped file exists, so submit asks about replacing it. Cancelling that question gives
    // the empty path that stands third in answers.
    user.Click("submit");
    user.Click("Cancel");
    user.WaitUntilGone("Replace");
    Dialogs().SaveFile(&stage, "Keep", folder, "Untitled", "mvr", notePath);
    Frames(1);
    EXPECT_TRUE(Get<InputField>("fileName").hasActiveFocus());
    user.Key(Qt::Key_End);
    // "Untitled.mvr" has 12 characters and the caret is at its end, so 12 presses empty the field.
    for (int letter = 0; letter < 12; ++letter)
        user.Key(Qt::Key_Backspace);
    user.Type("Lungs");
    // Return submits as the button does, and the typed name gets its extension: Lungs.mvr.
    user.Key(Qt::Key_Return);
    user.WaitUntilGone("submit");

    Dialogs().OpenFolder(&stage, "Folder", folder, false, notePaths);
    user.Click("closeButton");
    user.WaitUntilGone("submit");
    Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
    user.Click("Cancel");
    user.WaitUntilGone("submit");
    // Closing the window and pressing Cancel give the same answer, an empty list.
    EXPECT_THAT(answers,
                ElementsAre(ElementsAre(folder + "/Heart.mvr"), ElementsAre(folder + "/Untitled.mvr"), ElementsAre(""),
                            ElementsAre(folder + "/Lungs.mvr"), ElementsAre(), ElementsAre()));
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

TEST_F(FileDialogRendering, TheBrowserIsDrawnInEveryLanguageAndSize)
{
    for (const char* language : {"en", "ar", "ru", "kk"}) {
        InstallTexts(language);
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            stage.Window().resize(size);
            // Language and height name the picture, for example "-ar-720", so no round overwrites
            // the picture of another.
            const QString suffix = QString("-%1-%2").arg(language).arg(size.height());
            SCOPED_TRACE(suffix.toStdString());
            const bool isRightToLeft = QString(language) == "ar";
            Dialogs().OpenFile(&stage, "Open a presentation", folder, "mvr", false, notePaths);
            user.Click("Heart.mvr");
            // Gives the window a second to settle before the picture is taken.
            Advance(1s);
            ExpectHeading(user.Screenshot("file-dialog-open" + suffix), "Open a presentation", folder, isRightToLeft);
            user.Click("closeButton");
            user.WaitUntilGone("submit");
            Dialogs().SaveFile(&stage, "Save picture", folder + "/Term #2", "Untitled", "png", notePath);
            // Parks the pointer in a corner, away from the heading, before the picture is taken.
            user.MoveTo({4, 4});
            Advance(1s);
            ExpectHeading(user.Screenshot("file-dialog-save" + suffix), "Save picture", folder + "/Term #2",
                          isRightToLeft);
            user.Click("closeButton");
            user.WaitUntilGone("submit");
        }
    }
}

} // namespace
} // namespace movra::test
