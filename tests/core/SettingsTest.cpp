/*
 * Tests the loading of scenes, the queue asked before a scene is left, and the settings for
 * display, sound and folders. ScenesTest registers empty scenes and turns the loader's signals
 * into strings in `events`. SettingsTest adds the settings on top, because the dynamic resolution
 * also follows the loader. Its Init plays a start of the application, Advance lets time pass, and
 * the results are read from the display, the preferences and the user's config file.
 */
#include "core/config/AppData.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "platform/runtime/SceneManager.h"
#include "tests/core/support/CoreTest.h"

namespace movra::core {

using namespace test;

namespace {

struct ScenesTest : CoreTest
{
    ScenesTest()
    {
        for (const char* name : {"Main menu", "Objects", "Slides"})
            scenes.Register(name, [](Scene&) {});
        // Makes a slot that puts its word before the scene's name, as in "start Objects".
        const auto record = [this](const QString& event) {
            return [this, event](const QString& scene) { events << event + scene; };
        };
        QObject::connect(&loader, &SceneLoader::OnSceneStartLoad, &loader, record("start "));
        QObject::connect(&loader, &SceneLoader::OnSceneLoad, &loader, record("load "));
        QObject::connect(&loader, &SceneLoader::OnModeSceneClose, &loader, record("close "));
    }

    // The scene manager takes the services and the loader takes the manager, so the order of these
    // fields must stay.
    Context services;
    SceneManager scenes{services};
    SceneLoader loader{scenes};
    QStringList events;
};

struct SettingsTest : ScenesTest
{
    /// As at a start of the application.
    LocalSettings& Init()
    {
        // The old settings refer to `dynamic`, so they must go before it is replaced. The
        // preferences and the display are kept, which lets a value stored by one Init be found by
        // the next.
        settings.reset();
        dynamic.emplace(system.preferences, system.display, loader);
        settings.emplace(directoryPath, *dynamic, system.preferences, system.display, system.device).Init();
        Advance(0.2);
        return *settings;
    }

    // Declared before the settings that refer to it, and so destroyed after them.
    std::optional<DynamicResolutionSettings> dynamic;
    std::optional<LocalSettings> settings;
};

} // namespace

TEST_F(ScenesTest, EventsComeInOrderEvenWhenTheCallerOfTheMenuIsGone)
{
    // An unknown course throws at once and leaves no event, as the list below starts with Objects.
    EXPECT_THROW(loader.LoadCourse({}, "9"), Error);
    loader.LoadCourse({}, "1");
    // LoadCourse merely begins the loading, and the scene appears in the frames that follow.
    EXPECT_FALSE(scenes.Find("Objects"));
    Frames();
    loader.LoadCourse({}, "3");
    Frames();
    // The task is dropped here, yet the menu must still load and close the scene before it.
    std::ignore = loader.LoadMainMenu();
    Frames();
    Await(loader.LoadMainMenu());
    // "close" is told once, after the menu has loaded in place of Slides. Going from Objects to
    // Slides, or from the menu to itself, tells of no closing.
    EXPECT_EQ(events.join(", "), "start Objects, load Objects, start Slides, load Slides, "
                                 "start Main menu, load Main menu, close Slides, start Main menu, load Main menu");
}

TEST_F(ScenesTest, InterceptorsAreAskedOldestFirstAndEndWithTheirSources)
{
    PreSceneClose queue;
    auto gone = std::make_unique<QObject>();
    // The objects serve as keys: an entry belongs to its source, can be removed by it and goes
    // when the source is destroyed.
    const QObject first, removed, second;
    const auto note = [this](const char* name) { return [this, name] { events << name; }; };
    queue.Enqueue(gone.get(), note("gone"));
    queue.Enqueue(&first, note("replaced"));
    queue.Enqueue(&removed, note("removed"));
    queue.Enqueue(&second, note("second"));
    // A second entry of the same source replaces the first and goes to the end, so "replaced" is
    // not noted and "second" comes before it. When it is asked, it queues another one, which must
    // still be asked before the leaving.
    queue.Enqueue(&first, [&] { queue.Enqueue(&first, note("first again")); });
    queue.Remove(&removed);
    gone.reset();

    queue.Leave(note("left"));
    // There may be more answers than questions, and "left" must still be noted once.
    for (int answer = 0; answer < 4; ++answer)
        queue.ContinueLeaving();
    EXPECT_EQ(events.join(", "), "second, first again, left");
}

TEST_F(SettingsTest, TheDisplayDecidesTheResolutionsAndTheLowestScale)
{
    // Makes a new start for each list, so the first window and the lowest scale checked afterwards
    // belong to the same start.
    const auto offered = [this] {
        QStringList sizes;
        for (const Resolution& resolution : Init().GetResolutions())
            sizes << QString("%1x%2").arg(resolution.width).arg(resolution.height);
        return sizes.join(' ');
    };
    // The screen, the part of it that a window may take, what is offered, the first window and the lowest scale.
    const std::tuple<QSize, QSize, QString, QSize, float> cases[] = {
        {{2400, 1080}, {}, "1600x720 2400x1080", {1600, 720}, 0.5f},
        {{3840, 2160}, {}, "1280x720 1920x1080 2560x1440 3840x2160", {1280, 720}, 0.33f},
        {{3840, 2160}, {3840, 2100}, "1280x720 1920x1080 2560x1440", {1280, 720}, 0.5f},
        {{1920, 1080}, {1920, 1040}, "1280x720", {1280, 720}, 0.5f},
        {{1024, 768}, {}, "960x720", {960, 720}, 0.5f},
        {{1366, 768}, {1366, 700}, "1245x700", {1245, 700}, 0.5f},
        {{1024, 600}, {}, "1024x600", {1024, 600}, 0.5f},
    };
    for (const auto& [native, available, sizes, resolution, minScale] : cases) {
        // Without this the row would find what the row before it stored and would not be a first
        // start.
        system.preferences.values.clear();
        system.display.nativeSize = native;
        system.display.availableSize = available;
        // No row expects this size, so the check proves that Init has set one.
        system.display.resolution = {1, 1};
        EXPECT_EQ(offered(), sizes) << native.width() << "x" << native.height();
        EXPECT_EQ(system.display.resolution, resolution);
        EXPECT_EQ(dynamic->MinRenderScale(), minScale);
    }
    // The preferences of the last row are kept on purpose: its 600 lines still limit the list on
    // the larger screen, and 600 * 3840 / 2160 rounds to 1067.
    system.display.nativeSize = {3840, 2160};
    system.display.availableSize = {};
    EXPECT_EQ(offered(), "1067x600") << "no taller than the screen of the first start";
}

TEST_F(SettingsTest, IndexesOutOfRangeAreClampedButAStoredResolutionIsKept)
{
    // Both indexes are past the end and are used as 1, the last one. The stored 3 is not
    // overwritten by that, while a change through ChangeResolution is stored, with -5 clamped to
    // 0.
    system.preferences.SetInt("APP_SETTINGS_RESOLUTION", 3);
    system.preferences.SetInt("APP_SETTINGS_QUALITY", 9);
    EXPECT_EQ(Init().GetActiveResolutionIndex(), 1);
    EXPECT_EQ(system.display.QualityLevel(), 1);
    EXPECT_EQ(system.preferences.GetInt("APP_SETTINGS_RESOLUTION"), 3);
    settings->ChangeResolution(-5);
    EXPECT_EQ(system.preferences.saved["APP_SETTINGS_RESOLUTION"], 0);
}

TEST_F(SettingsTest, TheResultsFolderStartsAsThePlatformsOwn)
{
    const std::pair<PlatformKind, QString> cases[] = {{PlatformKind::Linux, "~/Desktop/"},
                                                      {PlatformKind::Android, directoryPath.Data()},
                                                      {PlatformKind::Windows, TempPath("Desktop")}};
    for (const auto& [kind, folder] : cases) {
        system.device.kind = kind;
        // Without the reset, the folder of the row before would count as already chosen. The file
        // is read afterwards, as the default has to be written there too.
        DirectoryPath::ResultPath.ResetToDefault();
        Init();
        EXPECT_TRUE(ReadFile(directoryPath.k_UserConfigFilename()).contains("path.result \"" + folder.toUtf8() + '"'));
    }
}

TEST_F(SettingsTest, TheMasterVolumeCarriesTheSpeechSwitchAlong)
{
    // A value of 2 does not count as on.
    AppData::IsTextToSpeechActive.SetValue("2");
    EXPECT_FALSE(Init().IsTTSEnabled());
    QObject::connect(&*settings, &ILocalSettings::MasterSoundVolumeChanged, &loader,
                     [this](float volume) { events << QString::number(volume); });
    QObject::connect(&*settings, &ILocalSettings::TTSEnabledChanged, &loader,
                     [this](bool isOn) { events << (isOn ? "on" : "off"); });
    for (const float volume : {0.3f, 0.5f, 0.0f})
        settings->SetMasterSoundVolume(volume);
    // The speech signal comes only when the switch turns: 0.3 turns it on, 0.5 changes nothing and
    // 0 turns it off.
    EXPECT_EQ(events.join(' '), "0.3 on 0.5 0 off");
    EXPECT_TRUE(ReadFile(directoryPath.k_UserConfigFilename()).contains("speech.active \"0\""));
}

TEST_F(SettingsTest, TheScaleDropsWhileSomethingMovesAndRecoversWhenItsSceneEnds)
{
    using Source = DynamicResolutionSetter::Source;
    const auto scaleSoon = [this] {
        Advance(0.15);
        return system.display.RenderScale();
    };
    Init();
    dynamic->Setter().SetMoving(Source::Animation, true);
    // Something moves, but the dynamic resolution is still off. Once it is enabled, the movement
    // reported earlier counts and the scale drops to 0.5.
    EXPECT_EQ(scaleSoon(), 1);
    settings->EnableDynamicResolution(true);
    EXPECT_EQ(scaleSoon(), 0.5);
    // The animation is not reported as ended. Loading another scene has to clear it, or the scale
    // would stay low.
    loader.LoadCourse({}, "1");
    EXPECT_EQ(scaleSoon(), 1);

    // A movement of 0.05 seconds is over before the scale reacts, so no second drop is logged.
    dynamic->Setter().SetMoving(Source::Camera, true);
    Advance(0.05);
    dynamic->Setter().SetMoving(Source::Camera, false);
    EXPECT_EQ(scaleSoon(), 1);
    EXPECT_EQ(CountLogged("MIN SCALE"), 1);
}

} // namespace movra::core
