/*
 * Follows the program from its first start to quitting: language, volume, window size, console and
 * developer mode. The tests act through the user interface and read the outcome from the screen,
 * the services and the log file, where counting lines shows that something happened once or not at
 * all. Restart separates what must be remembered from what must be forgotten, while WaitForReload
 * follows steps that reload the program within one run. A warning that a test causes on purpose is
 * announced with AllowWarning beforehand.
 */
#include "catalog/course/CourseWindow.h"
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/log/FileSerializer.h"
#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/system/IPreferences.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/Journey.h"
#include "tests/journeys/support/Samples.h"
#include "tests/platform/support/TestEnvironment.h"
#include "ui/controls/InputField.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/windows/WindowFactory.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {

using namespace core;
using testing::HasSubstr;
using testing::Not;

using StartJourney = Journey;

TEST_F(StartJourney, TheFirstStartAsksForALanguageOnce)
{
    ForgetTutorials();
    Launch();
    user().Find("Choose your language");
    // The loading window stays open beneath the question, out of sight, and nothing is drawn while the question waits.
    const auto& windows = Service<ui::WindowFactory>().ActiveWindows();
    // Counted among the active windows, since a search for visible ones would miss a window that
    // is open but hidden.
    EXPECT_EQ(
        std::ranges::count_if(windows, [](ui::IWindow* window) { return dynamic_cast<ui::LoadingWindow*>(window); }),
        1);
    EXPECT_FALSE(user().Visible<ui::LoadingWindow>());
    // The spy counts from its creation, so each call reports only the frames swapped during its
    // own time.
    const auto drawnIn = [&](Duration time) {
        const QSignalSpy drawn(&stage().Window(), &QQuickWindow::frameSwapped);
        Advance(time);
        // What was asked for in the last frames is drawn at the wall clock's pace.
        std::ignore = RunUntil([] { return false; }, 0.5s);
        return drawn.size();
    };
    // Lets the frames already under way run out, and its count is dropped. Only the next call must
    // find none.
    drawnIn(2s);
    EXPECT_EQ(drawnIn(4s), 0);
    // The mark is not set until the question is answered; it is there after the restart below.
    // Setting it earlier would lose the question if the program were closed while asking.
    EXPECT_FALSE(Service<IPreferences>().HasKey("MOVRA_STARTED"));
    user().Click("languages");
    user().Click("Русский");
    user().Screenshot("start-language");
    // The button already speaks the chosen language, before the reload has applied it.
    user().Click("Применить и перезагрузить");
    WaitForReload();
    EXPECT_EQ(CountLogged("Can't load title from web or disk, switching to autonomous mode"), 1);
    // Offline on a fresh home nothing has gone wrong, so the log holds no error, and what is merely unknown is said
    // once.
    const QString log = QString::fromUtf8(ReadFile(FileSerializer::LogPath()));
    EXPECT_THAT(log.toStdString(), HasSubstr("TutorialsProgress.json not found!"));
    EXPECT_EQ(log.split('\n').filter("[Error]"), QStringList());
    EXPECT_THAT(log.toStdString(), Not(HasSubstr("Unhandled")));
    EXPECT_EQ(log.count("The e-mail addresses are not known"), 1);

    Restart();
    EXPECT_TRUE(AppData::IsInAutonomousMode());
    EXPECT_TRUE(Service<IPreferences>().HasKey("MOVRA_STARTED"));
    // Once in autonomous mode, the next start must not log a failed transfer.
    EXPECT_EQ(CountLogged("TransferFile ended due to Exception"), 0);
    user().Key(Qt::Key_Escape);
    // The quit question in Russian shows that the choice outlived the restart.
    user().Find("Выход");
}

TEST_F(StartJourney, EscapeAsksOneQuitQuestion)
{
    Start();
    user().Key(Qt::Key_Escape);
    user().Key(Qt::Key_Escape);
    user().Click("globalClose");
    EXPECT_EQ(user().FindAll("Quit").size(), 1);
    // Lightness runs from 0 to 255, so a bright menu pixel falls below 200 only when something
    // dark lies over it.
    EXPECT_LT(user().Screenshot("start-quit").pixelColor(640, 680).lightness(), 200) << "the menu is dimmed";
    // A click beside the box closes it, and the tile under the pointer does not open.
    user().Click(Tile(user(), "Gearbox"));
    user().WaitUntilGone("Quit");
    // Time for a course window to open, if the press had reached the tile after all.
    Advance(0.5s);
    EXPECT_FALSE(user().Visible<catalog::CourseWindow>());
    EXPECT_FALSE(device.hasQuit);

    user().Click("globalClose");
    user().Click("Yes");
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(StartJourney, VolumeAndResolutionAreAsLeftAfterARestart)
{
    Start();
    user().MoveTo(user().CentreOf(user().Find("globalVolume")));
    const QPoint slider = user().CentreOf(user().Find("masterVolume"));
    user().Screenshot("start-volume");
    // Far enough down to reach the bottom of the slider, which the mixer reports as silence.
    user().Drag(slider, slider + QPoint(0, 200));
    for (const char* control : {"settingsToggle", "outputSettings", "resolution", "1920 x 1080"})
        user().Click(control);
    Frames(2);

    // The first pass checks the settings as just made, the second the same settings after a
    // restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(stage().Window().size(), QSize(1920, 1080));
        EXPECT_EQ(Service<AudioMixer>().Parameter("MasterVolume"), AudioMixer::SILENCE_DECIBELS);
        EXPECT_FALSE(Service<ILocalSettings>().IsTTSEnabled());
        EXPECT_TRUE(user().Sees("volume_off"));
        if (run == 0)
            Restart();
    }
}

using Screen1024x600Journey = Journey;

TEST_F(Screen1024x600Journey, TheWindowFitsASmallScreenAndOffersNoLargerSize)
{
    // Alone, as CTest runs every test, the suite has a screen of its own, and so never passes by skipping.
    if (!ScreenOfItsOwn(QString::fromStdString(GTEST_FLAG_GET(filter))).isValid())
        GTEST_SKIP() << "The suite needs a screen of its own";
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_EQ(screen.size(), QSize(1024, 600));
    Start();
    QQuickWindow& window = stage().Window();
    // The frame includes the title bar and borders, and the available area leaves out the system's
    // panels, so this asks more than that the sizes fit.
    EXPECT_TRUE(screen.availableGeometry().contains(window.frameGeometry()))
        << window.width() << "x" << window.height();
    const QRectF close = user().Find("globalClose")->mapRectToScene({{}, user().Find("globalClose")->size()});
    // The corner is taken from the item to the scene and then to the screen, which proves that the
    // close button can be reached.
    EXPECT_TRUE(screen.geometry().contains(window.mapToGlobal(close.bottomRight().toPoint())));
    user().Screenshot("start-small-screen");

    for (const char* control : {"settingsToggle", "outputSettings", "resolution"})
        user().Click(control);
    EXPECT_TRUE(user().Sees("1024 x 600"));
    EXPECT_FALSE(user().Sees("1280 x 720"));
    user().Screenshot("start-small-screen-resolutions");
    user().Key(Qt::Key_Escape);
    user().Click("closeButton");
    user().WaitUntilGone("generalSettings");

    Restart();
    EXPECT_EQ(stage().Window().size(), QSize(1024, 600));
    user().Click("globalClose");
    user().Click("Yes");
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(StartJourney, TenLanguageChangesEndInMirroredArabicWithoutDoubledLines)
{
    Start();
    // No name follows itself, so every round is a real change with a reload to wait for. The list
    // ends in Arabic for the checks of the mirrored layout.
    for (const char* name :
         {"Русский", "Qazaq", "English", "العربية", "Русский", "Qazaq", "English", "Русский", "Qazaq", "العربية"}) {
        for (const char* control : {"settingsToggle", "languages", name, "applyLanguage"})
            user().Click(control);
        WaitForReload();
    }
    AllowWarning("Only once");
    // A log or event handler connected again at each reload would write this line several times.
    // After ten reloads, one warning and one event must still give one line each.
    qWarning("Only once");
    emit device.LowMemory();
    const QByteArray log = ReadFile(FileSerializer::LogPath());
    EXPECT_EQ(log.count("Only once"), 1);
    EXPECT_EQ(log.count("Low memory event received"), 1);
    EXPECT_FALSE(TextFieldData::CorruptedTextFound);

    user().Key(Qt::Key_Escape);
    // Mirrored, "yes" stands to the right of "no", and the close button has moved to the left
    // edge.
    EXPECT_GT(user().CentreOf(user().Find("نعم")).x(), user().CentreOf(user().Find("لا")).x());
    EXPECT_LT(user().CentreOf(user().Find("globalClose")).x(), 100);
    user().Screenshot("start-arabic");
}

TEST_F(StartJourney, TheConsoleSearchesFiltersAndRunsCommands)
{
    Start();
    user().Key(Qt::Key_QuoteLeft);
    // The key does nothing until the console's hot keys are switched on in the settings.
    EXPECT_FALSE(user().Sees("console"));
    for (const char* control : {"settingsToggle", "consoleHotKeys", "closeButton"})
        user().Click(control);
    user().Key(Qt::Key_QuoteLeft);
    QQuickItem* messages = user().Find("consoleMessages");
    for (int line = 0; line < 200; ++line)
        Log::Print(QString("Line %1").arg(line));
    Log::PrintError("A grave ERROR");
    Frames(3);
    EXPECT_THAT(user().VisibleText(messages).toStdString(), HasSubstr("A grave ERROR"));
    // Over 200 messages were logged, but only a limited number of rows exists at a time. The error
    // came last and is visible, so the list has followed its end.
    EXPECT_LE(user().FindAll("consoleRow").size(), 60);

    user().Click("Details");
    Advance(0.3);
    user().Click("All");
    user().Screenshot("start-console");
    user().Click("consoleInput");
    user().Type("grave err");
    // Part of a message is enough and case does not matter: "grave err" finds "A grave ERROR".
    EXPECT_EQ(user().FindAll("consoleRow").size(), 1);
    user().Click("Types");
    Advance(0.3);
    user().Click("Error");
    // Hiding the error type removes the one row that the search had left, so both conditions apply
    // together.
    user().Find("No messages");

    user().Click("consoleMode");
    user().Key(Qt::Key_Escape);
    // Escape closes the open list of modes and must not go on to the quit question.
    EXPECT_FALSE(user().Sees("Quit"));
    user().Click("consoleMode");
    user().Click("Command");
    user().Type("he");
    // Completes "he" to "help", which Return then runs.
    user().Key(Qt::Key_Tab);
    user().Key(Qt::Key_Return);
    EXPECT_EQ(CountLogged("'help' - Print all commands"), 1);
    user().Key(Qt::Key_Up);
    // The key closes the console even while the input has the focus, and is not typed: the field
    // still holds just "help", brought back by Up.
    user().Type("`");
    user().WaitUntilGone("console");
    user().Key(Qt::Key_QuoteLeft);
    EXPECT_EQ(qobject_cast<ui::InputField*>(user().Find("consoleInput"))->Text(), "help");

    Restart();
    // The hidden type is remembered across the restart.
    EXPECT_FALSE(Service<Console>().Options().IsDisplayed(MessageType::Error));
}

TEST_F(StartJourney, TheHiddenSpotSwitchesDeveloperModeForThisProcessOnly)
{
    // Waits for a known tile before reading the names, as a list still empty would wrongly count
    // as one without the draft.
    const auto listsTheDraft = [this] {
        Tile(user(), "Gearbox");
        return TileNames(user()).contains("Ball bearing");
    };
    InstallSamples();
    Start();
    EXPECT_FALSE(listsTheDraft() || user().Sees("Log tests"));
    user().DoubleClick(user().CentreOf(user().Find("devModeSpot")));
    user().Find("60 FPS");
    EXPECT_TRUE(listsTheDraft());
    user().Key(Qt::Key_Q);
    // The key has no effect before the log tests are opened; afterwards the same press writes a
    // hundred lines.
    EXPECT_EQ(CountLogged("REEEE"), 0);
    user().Click("Log tests");
    user().Key(Qt::Key_Q);
    AllowWarning("XDXD");
    user().Click("Throw an error");
    EXPECT_EQ(CountLogged("REEEE"), 100);
    EXPECT_EQ(CountLogged("XDXD"), 1);
    user().Screenshot("start-developer");

    Restart();
    // Developer mode is not stored, so the draft is hidden again.
    EXPECT_FALSE(listsTheDraft() || user().Sees("fps"));
}

TEST_F(StartJourney, AFailedInputDeviceOffersOneRestart)
{
    Start();
    AllowWarning("<RI.Hid> Failed to create device file");
    qWarning("<RI.Hid> Failed to create device file: 32");
    // Another code for the same failure, which must not raise a second question.
    qWarning("<RI.Hid> Failed to create device file: 33");
    Frames(3);
    EXPECT_EQ(user().FindAll("An input device is not responding").size(), 1);
    user().Click("Yes");
    WaitForReload();
}

} // namespace movra::test
