/*
 * Exercises core services together with the interface items that depend on them: texts, settings,
 * sound, keyboard, console and display quality. The fixture binds the services into the context in
 * its constructor, so a test can show items or fetch a service right away. Items are loaded from
 * inline QML, and time moves only as far as a test steps it through Advance, Frames, RunUntil or
 * Crawl. Calls to the Windows shell go to a recorder, whose list is compared afterwards. Several
 * tests depend on the order of setup, such as setting the device kind or the language before an
 * item is shown.
 */
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/developer/LogTester.h"
#include "core/keyboard/VirtualKeyboard.h"
#include "core/scenes/PreSceneClose.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "core/sound/PlayRandomBckMusic.h"
#include "core/sound/SoundSystemBase.h"
#include "core/texts/TextFieldData.h"
#include "core/util/SceneUtilities.h"
#include "platform/audio/AudioMixer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/announcement/AnnouncementWindow.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/message/CustomWindow.h"
#include "ui/util/Engagements.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace movra::ui {

using namespace core;
using namespace test;

namespace {

// Adds services to the context of the base fixture. The constructor does it so that they are in
// place before a test body shows its first item.
struct CoreComponentsTest : InterfaceFixture
{
    CoreComponentsTest()
    {
        context.Bind<Console>();
        context.Bind<PreSceneClose>();
        context.Bind<DynamicResolutionSettings>();
        context.Bind<ILocalSettings, LocalSettings>();
        // Made by a factory because the mixer's constructor takes arguments: a name and the names
        // of the sound groups.
        context.BindFactory<AudioMixer>(
            [](Context&) { return std::make_unique<AudioMixer>("Test", SoundMixerGroupNames()); });
    }

    /// Like Show, for items that also use Movra.Core.
    QQuickItem* ShowWithCore(const QByteArray& qml)
    {
        // The counter gives each call a file of its own, Inline1.qml, then Inline2.qml, so a
        // second call in one test does not overwrite the first. The text is pasted inside the root
        // Item, which lets it begin with an id or properties for that root.
        const QString path = TempPath(QString("Inline%1.qml").arg(++templates));
        WriteFile(path,
                  "import QtQuick; import Movra.Core; import Movra.Ui; Item { anchors.fill: parent\n" + qml + "\n}");
        return ShowTemplate(path);
    }

    // Reads the alignment after mirroring has been applied, as a Qt::Alignment flag, and not the
    // one the item was given.
    int Edge(const QString& label) { return Get(label).property("effectiveHorizontalAlignment").toInt(); }
    /// At ten frames a second, a frame rate that asks for a lower quality.
    static void Crawl(double seconds)
    {
        // Steps the loop directly with frames of 0.1 s: Crawl(2.8) makes 28 steps and Crawl(0.4)
        // makes 4.
        for (int frame = 0; frame < seconds * 10; ++frame)
            FrameLoop::Instance().Step(0.1);
    }
    bool IsLowerQualityOffered() const { return user.Sees("Lower the graphics quality?"); }
    ILocalSettings& Settings() { return context.Get<ILocalSettings>(); }

    int templates = 0;
};

// Stands in for the Windows shell and starts nothing. The shell and its processes write to one
// list, so the order between starting, killing and posting is kept. A process holds a reference to
// that list and must not outlive the shell.
struct RecordingShell : IWindowsShell
{
    struct Process : IProcess
    {
        explicit Process(QStringList& calls) : calls(calls) {}
        // A process counts as still running for good, so hiding the keyboard has something to end
        // and "kill" appears in the list.
        bool HasExited() const override { return false; }
        void Kill() override { calls << "kill"; }
        QStringList& calls;
    };

    std::unique_ptr<IProcess> ExternalCall(const QString& filename, const QString& arguments, bool) override
    {
        // trimmed drops the space left behind when there are no arguments, so the entry reads
        // "OSK" and not "OSK ".
        calls << (filename + ' ' + arguments).trimmed();
        return std::make_unique<Process>(calls);
    }
    // Only this class name has a window, with the handle 7 that turns up in the posted message;
    // other names give 0, for no window.
    quintptr FindTopWindow(const QString& className) override { return className == "IPTip_Main_Window" ? 7 : 0; }
    void PostWindowMessage(quintptr window, unsigned message, int wParam, int) override
    {
        calls << QString("%1 %2 %3").arg(window).arg(message).arg(wParam);
    }

    QStringList calls;
};

} // namespace

TEST_F(CoreComponentsTest, AHebrewAnnouncementStartsOnTheRightInAnEnglishInterface)
{
    // The header also holds Latin letters, but it begins with Hebrew, and that decides its side.
    CreateAnnouncementWindow(Windows(), {"שלום (H2O)", "ברוכים הבאים", "Got it"});
    Frames(2);
    EXPECT_EQ(Edge("announcementHeader"), Qt::AlignRight);
    EXPECT_EQ(Edge("announcementContent"), Qt::AlignRight);
    user.Find("שלום (H2O)");
    user.Screenshot("core-announcement");

    // The side follows the text and is not fixed when the window is made: an English header moves
    // to the left.
    Get("announcementHeader").setProperty("text", "Hello");
    Frames();
    EXPECT_EQ(Edge("announcementHeader"), Qt::AlignLeft);
    user.Click("Got it");
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

TEST_F(CoreComponentsTest, LabelsWaitForTheTextsAndArabicOnesKeepToTheRight)
{
    // The texts are taken away but the language is already Arabic, the state before loading has
    // finished.
    TextFieldData::Reset();
    TextFieldData::CurrentLanguageCode = "ar";
    ShowWithCore(R"(
        Label { id: filled; objectName: "filled"; width: 300; TextAlignmentRTL {} }
        TextTranslator { TranslatedTMP { text: filled; textId: TextId.Yes } }
        Label { objectName: "bound"; textId: TextId.No }
        Item { LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true
            Row { LayoutRTL {} Item { objectName: "first"; width: 10; height: 10 } Item { width: 50; height: 10 } } })");
    // The side depends on the language alone, so it is right before any text has arrived. A text
    // still missing at this point must not be flagged as corrupted.
    EXPECT_EQ(Edge("filled"), Qt::AlignRight);
    EXPECT_FALSE(TextFieldData::CorruptedTextFound);
    InstallTexts("ar");
    Frames(2);
    EXPECT_EQ(Get("filled").property("text"), "نعم");
    EXPECT_EQ(Get("bound").property("text"), "لا");
    // The row is shielded from inherited mirroring, so only LayoutRTL can turn it. Once turned,
    // the item that is 50 wide stands to the left and the first item begins at x = 50. The turn
    // may take some frames, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return Get("first").x() == 50; }, 5s));
}

TEST_F(CoreComponentsTest, TogglesTakeTheirItemsAlongAndLetGoWhenHidden)
{
    QQuickItem* root = Show(R"(
        Chip { id: chip; objectName: "chip"; text: "Chip"; ToggleCanvasGroupAlpha { canvasGroup: faded } }
        ToggleSwitchForArray { control: chip; objects: [shown] }
        Item { id: faded; objectName: "faded"; opacity: 0; enabled: false }
        Item { id: shown; objectName: "shown"; visible: false })");
    user.Click("chip");
    Advance(0.1);
    // The faded item becomes usable only later in the fade: not yet after 0.1 s, but by 0.3 s.
    EXPECT_FALSE(Get("faded").isEnabled());
    Advance(0.2);
    EXPECT_TRUE(Get("faded").isEnabled() && Get("shown").isVisible());

    // Hiding the page switches the toggle off along with the items tied to it. Showing the page
    // again must not bring the old state back.
    root->setVisible(false);
    Advance(0.3);
    root->setVisible(true);
    EXPECT_FALSE(Get<Toggle>("chip").IsOn() || Get("shown").isVisible());
    EXPECT_EQ(Get("faded").opacity(), 0);
}

TEST_F(CoreComponentsTest, AClearButtonShowsOnlyWhileThereIsText)
{
    Show(R"(InputField { id: field; objectName: "field" }
            IconButton { objectName: "clear"; x: 600; RemoveAllText { inputField: field } })");
    // The button is hidden through its opacity, so that is what is read: 0 for an empty field, and
    // 0 again once the click has removed the text.
    EXPECT_EQ(Get("clear").opacity(), 0);
    user.Click("field");
    user.Type("abc");
    user.Click("clear");
    EXPECT_EQ(Get<InputField>("field").Text(), "");
    EXPECT_EQ(Get("clear").opacity(), 0);
}

TEST_F(CoreComponentsTest, TheVolumeSliderWaitsForThePointerForASecond)
{
    Show(R"(VolumeButton { x: 500; y: 100 }
            Item { id: on; objectName: "on" } Item { id: off; objectName: "off" }
            MasterVolumeStartImageView { audibleImage: on; mutedImage: off })");
    // The volume is 0 before Init runs, so the view must start with the muted image.
    Settings().SetMasterSoundVolume(0);
    Settings().Init();
    EXPECT_TRUE(Get("off").isVisible() && !Get("on").isVisible());

    const QPoint button = user.CentreOf(&Get("globalVolume"));
    user.MoveTo(button);
    // With the pointer resting on the slider it stays for as long as needed, here 3 s. Leaving the
    // slider itself hides it at once.
    user.MoveTo(user.CentreOf(&Get("masterVolume")));
    Advance(3);
    EXPECT_TRUE(user.Sees("masterVolume"));
    user.MoveTo({5, 5});
    EXPECT_FALSE(user.Sees("masterVolume"));

    user.MoveTo(button);
    // This time the pointer leaves the button without reaching the slider. The slider waits for
    // about a second: still there after 0.8 s, gone after 0.8 + 0.3 = 1.1 s.
    user.MoveTo({5, 5});
    Advance(0.8);
    EXPECT_TRUE(user.Sees("masterVolume"));
    Advance(0.3);
    EXPECT_FALSE(user.Sees("masterVolume"));
}

TEST_F(CoreComponentsTest, OnlyThePushLookMovesTheIcons)
{
    Show(R"(GlobalButton { objectName: "plain"; icon: "add" }
            GlobalButton { objectName: "push"; x: 200; icon: "remove"; push: true })");
    // Takes the position in the scene and not within the parent, so a shift counts whichever
    // ancestor of the icon makes it.
    const auto place = [this](const char* icon) { return user.Find(icon)->mapToScene({}); };
    const QPointF plain = place("add");
    const QPointF push = place("remove");
    user.Click("plain");
    user.Click("push");
    EXPECT_EQ(place("add"), plain);
    EXPECT_GT(place("remove").y(), push.y());
    // The push look is a state that stays: the first click leaves the icon lower, and the second
    // puts it back exactly where it was.
    user.Click("push");
    EXPECT_EQ(place("remove"), push);
}

TEST_F(CoreComponentsTest, ABurstOfClicksDoesNotTakeTheSpeechsEmitter)
{
    SoundSystemBase sound(system.display);
    sound.Init(context.Get<AudioMixer>());
    SoundSystem::Initialize(sound);
    const SoundHandle speech = sound.Play(std::make_shared<SoundDef>(SoundDef{.spatialBlend = 0}));
    Show(R"(Button { text: "One" } Button { x: 300; text: "Two" })");
    for (const char* button : {"One", "Two", "One", "Two"})
        user.Click(button);
    EXPECT_TRUE(sound.IsValid(speech));
    // One more sound has to be given an emitter, and the speech loses its own to it. This shows
    // that no emitter was spare, so the speech did not survive the clicks merely because there was
    // room.
    EXPECT_FALSE(sound.Play(std::make_shared<SoundDef>()).IsNull());
    EXPECT_FALSE(sound.IsValid(speech)) << "Hover and click should have held the other two emitters";
}

TEST_F(CoreComponentsTest, MusicPlaysUntilItsListIsEmptied)
{
    ShowWithCore(R"(PlayRandomBckMusic { objectName: "music" })");
    // Mixes into a fresh buffer of zeros; silence leaves it without a sample above zero.
    const auto isAudible = [this] {
        std::vector<float> stereo(2000);
        context.Get<AudioMixer>().Mix(stereo, 8000);
        return std::ranges::max(stereo) > 0;
    };
    EXPECT_TRUE(RunUntil(isAudible));
    Get<PlayRandomBckMusic>("music").PlayAudio();
    EXPECT_FALSE(isAudible());
    // With the list emptied, the play loop must log this and end. A count of exactly 1 after 45 s
    // shows that it does not come round to log it again.
    PlayRandomBckMusic::DestroyMusic();
    Advance(45);
    EXPECT_EQ(CountLogged("Audio list is empty - stopping audio play loop."), 1);
}

TEST_F(CoreComponentsTest, OnlyAWindowsTouchDeviceGetsTheOnScreenKeyboard)
{
    // One object answers to both types: the code under test asks for the interface, and the test
    // reads the calls from the same recorder.
    context.Bind<RecordingShell>().Also<IWindowsShell>();
    QStringList& calls = context.Get<RecordingShell>().calls;
    system.device.hasTouch = true;
    Show(R"(InputField { objectName: "linux" })");
    // The kind changes between the two fields. The first is clicked only after the change and
    // still makes no calls, so what counts is the device at the time a field was set up.
    system.device.kind = PlatformKind::Windows;
    Show(R"(InputField { objectName: "windows"; y: 200 })");

    user.Click("linux");
    EXPECT_TRUE(calls.isEmpty());
    user.Click("windows");
    context.Get<VirtualKeyboard>().ShowOnScreenKeyboard();
    user.Key(Qt::Key_Return);
    context.Get<VirtualKeyboard>().HideTouchKeyboard();
    // Three quarters of the screen height, multiplied before the division so that the integers
    // lose as little as possible: 1080 gives 810.
    const int top = stage.Window().screen()->size().height() * 3 / 4;
    // Stops the test here if the count is off, because the lines below index into the list.
    ASSERT_EQ(calls.size(), 7);
    EXPECT_EQ(calls[0], "OSK");
    EXPECT_EQ(calls[2], QString(R"(REG ADD HKCU\Software\Microsoft\Osk /v WindowTop /t REG_DWORD /d %1 /f)").arg(top));
    EXPECT_EQ(calls.mid(5), (QStringList{"kill", "7 274 61536"}));
}

TEST_F(CoreComponentsTest, FiveSlowClicksSwitchDeveloperModeAndTheSettingHidesTheRate)
{
    sceneManager.Register("Main menu", [](Scene&) {});
    Settings().Init();
    ShowWithCore(R"(DevModeStarter { objectName: "spot"; width: 99; height: 99 } FpsView { objectName: "rate" })");
    for (int click = 0; click < 5; ++click) {
        // Runs before each click, the last time after four of them, so only the fifth may switch
        // the mode on.
        EXPECT_FALSE(AppData::IsDevMode || Get("rate").isVisible());
        user.Click("spot");
    }
    Frames(2);
    EXPECT_TRUE(AppData::IsDevMode && AppData::ForceUpdateCoursesAndLibs && Get("rate").isVisible());
    // The setting hides the rate even though developer mode is still on.
    Settings().EnableFPSDisplay(false);
    EXPECT_FALSE(Get("rate").isVisible());

    bool isAskedToSave = false;
    // A queued callback holds up leaving: it is asked first, and the mode stays on until
    // ContinueLeaving is called.
    context.Get<PreSceneClose>().Enqueue(&Get("rate"), [&] { isAskedToSave = true; });
    user.DoubleClick(user.CentreOf(&Get("spot")));
    EXPECT_TRUE(isAskedToSave && AppData::IsDevMode);
    context.Get<PreSceneClose>().ContinueLeaving();
    EXPECT_FALSE(AppData::IsDevMode);
}

TEST_F(CoreComponentsTest, SmallComponentsReportOnTheirItem)
{
    system.display.SetTargetFrameRate(30);
    QQuickItem* root = ShowWithCore(R"(
        id: root
        property int ended: 0
        Item { FramerateLimiter { limit: 5 } OnDestroyEventTrigger { onDestroyAction: ++root.ended } }
        Card { objectName: "card"; width: 50; height: 50; ResizeCallbackReceiver { objectName: "resize" } }
        Rectangle { objectName: "branded"; BrandColor { type: ColorType.Negative; variation: 1 } BrandItemSize { name: "FpsView" } })");
    EXPECT_EQ(root->property("ended"), 1);
    EXPECT_EQ(system.display.TargetFrameRate(), -1);
    EXPECT_EQ(Get("branded").property("color"), QColor("#B91C1C"));
    EXPECT_EQ(Get("branded").size(), QSizeF(144, 48));
    // BrandColor is given a type and a variation but no id. That is logged once and does not keep
    // the colour from being applied.
    EXPECT_EQ(CountLogged("Brand color id is not set"), 1);

    const QSignalSpy resizes(&Get<ResizeCallbackReceiver>("resize"),
                             &ResizeCallbackReceiver::RectTransformDimensionChanged);
    Get("card").setHeight(60);
    EXPECT_EQ(resizes.count(), 1);
    // The same screen point is tried on both layers, and only the one that holds the card may
    // report a hit.
    const QPointF onCard = stage.ToScreen(&Get("card"), {9, 9});
    EXPECT_TRUE(IsPointerOverUI::IsPointingOverUI(onCard, *stage.SceneLayer()));
    EXPECT_FALSE(IsPointerOverUI::IsPointingOverUI(onCard, *stage.OverlayLayer()));
}

TEST_F(CoreComponentsTest, ALowFrameRateLeadsToOneOfferOfLowerQuality)
{
    Show("LowerGraphicOnLowFps {}");
    Crawl(21);
    user.Click("Yes");
    // Twice the time that led to the first offer passes at the same low rate. With the quality
    // already lowered, no second window may open.
    Crawl(42);
    EXPECT_EQ(system.display.QualityLevel(), IDisplay::LOW_QUALITY);
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

TEST_F(CoreComponentsTest, LowerQualityIsOfferedOnceAndOnlyAfterASampleWithNothingElseOn)
{
    QQuickItem* advisor = Show("LowerGraphicOnLowFps {}");

    auto exercise = std::make_unique<QObject>();
    Engagements::Instance().Begin(exercise.get());
    Crawl(25);
    EXPECT_FALSE(IsLowerQualityOffered()) << "over an exercise";
    Engagements::Instance().End(exercise.get());
    // The exercise is over, but the sample under way began during it and must be thrown away
    // whole, even though the offer is no longer blocked.
    Crawl(10);
    EXPECT_FALSE(IsLowerQualityOffered()) << "after a sample that began during the exercise";
    auto tour = std::make_unique<QObject>();
    Engagements::Instance().Begin(tour.get());
    Crawl(1);
    // The tour is destroyed without a call to End, so an engagement must also stop counting when
    // its object is gone. The sample that contained it is still not used.
    tour.reset();
    Crawl(6);
    EXPECT_FALSE(IsLowerQualityOffered()) << "after a sample with a tour in it";
    // An open message window spoils a sample just as an engagement does, even when it is closed
    // before the sample ends.
    CreateCustomWindow(Windows(), {.Title = "A message", .Buttons = {{.Label = "OK"}}});
    Crawl(10);
    user.Click("OK");
    Crawl(1);
    EXPECT_FALSE(IsLowerQualityOffered()) << "after a sample with a message box in it";

    Crawl(20);
    ASSERT_TRUE(IsLowerQualityOffered()) << "after a clean sample";
    user.Click("No");
    Crawl(60);
    EXPECT_FALSE(IsLowerQualityOffered()) << "after No";
    // A new item is made after No was answered, so the answer has to be kept somewhere that
    // outlives the item.
    Destroy(advisor);
    Show("LowerGraphicOnLowFps {}");
    Crawl(60);
    EXPECT_FALSE(IsLowerQualityOffered()) << "after a soft restart";
}

TEST_F(CoreComponentsTest, LowerQualityIsOfferedOnlyAfterThreeSecondsWithNothingPressed)
{
    Show("LowerGraphicOnLowFps {}");
    // The rate is low for 30 s, longer than the 21 s that bring the offer in the test above, but a
    // click each second keeps the quiet time below three seconds.
    for (int second = 0; second < 30; ++second) {
        Crawl(1);
        user.Click(QPoint(5, 5));
        ASSERT_FALSE(IsLowerQualityOffered()) << "a click at second " << second << " might land on it";
    }
    user.Key(Qt::Key_Space);
    user.Press(QPoint(5, 5));
    // Five seconds without a new press would be enough, but the button is still down, and the
    // quiet time starts only at its release.
    Crawl(5);
    EXPECT_FALSE(IsLowerQualityOffered()) << "while a button is held";
    user.Release(QPoint(5, 5));
    Crawl(2.8);
    EXPECT_FALSE(IsLowerQualityOffered()) << "within three seconds of the release";
    // 2.8 + 0.4 = 3.2 s after the release, just past the limit.
    Crawl(0.4);
    EXPECT_TRUE(IsLowerQualityOffered());
}

TEST_F(CoreComponentsTest, TheLoadTestWritesItsReport)
{
    // The report goes to a path relative to the working directory, which is why the directory is
    // moved to the temporary one. The guard stores the old directory before the change and
    // restores it however the test ends.
    const auto goBack = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(TempPath());
    ShowWithCore(R"(LogTester { objectName: "tester" })");
    Get<LogTester>("tester").BeginTest();
    // Long enough for the whole load test to run; the report is read straight afterwards.
    Advance(55);
    EXPECT_EQ(CountLogged(": 60.0 fps"), 2000);
    EXPECT_TRUE(ReadFile("Logs/Tests/Last test.txt")
                    .endsWith("closed_501_to_1000: 60.0\n\nfps_after_test_opened: 60.0\nfps_after_test_closed: 60.0"));
}

TEST_F(CoreComponentsTest, TheConsoleStaysPutWhileScrolledBackAndOpensByThreeTripleTaps)
{
    Settings().EnableConsoleHotkeys(true);
    system.device.hasTouch = true;
    Console& console = context.Get<Console>();
    Show("ConsoleView { anchors.fill: parent }");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A tap here is three fingers down and up together. The console must still be closed before
    // each one, so only the third opens it. Frames run between press and release so that both
    // states are seen.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_FALSE(console.IsOpened());
        QTest::touchEvent(&stage.Window(), screen.get()).press(0, {9, 9}).press(1, {49, 9}).press(2, {89, 9});
        Frames(2);
        QTest::touchEvent(&stage.Window(), screen.get()).release(0, {9, 9}).release(1, {49, 9}).release(2, {89, 9});
        Frames(2);
    }
    ASSERT_TRUE(console.IsOpened());

    // The text of a line is the number of messages before it, so no two lines read alike and a
    // shift by a single line would change the visible text.
    const auto print = [&](int count) {
        for (int line = 0; line < count; ++line)
            console.Print({QString::number(console.AllMessages().size()), {}, {}, {}, {}});
        Frames(2);
    };
    print(200);
    QQuickItem& list = Get("consoleMessages");
    // Scrolls back from the newest line. The 50 lines printed next must then leave the lines being
    // read where they are.
    list.setProperty("contentY", list.property("contentY").toDouble() - 500);
    const QString reading = user.VisibleText(&list);
    print(50);
    EXPECT_EQ(user.VisibleText(&list), reading);
}

} // namespace movra::ui
