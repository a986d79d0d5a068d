/*
 * Changes settings through their panel and checks that they act at once, and in one case that they
 * survive a restart. Controls are found by name, clicked or dragged, and then read back from the
 * control itself, the settings service or the stored file. The other tests cover speech that
 * depends on two volumes, a language that cannot be loaded offline, and the background of a
 * course.
 */
#include "core/settings/ILocalSettings.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/camera/SpriteSwitcher.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"

namespace movra::test {

using core::ILocalSettings;

class SettingsJourney : public CourseJourney
{
protected:
    void Click(std::initializer_list<const char*> controls)
    {
        for (const char* control : controls)
            user().Click(control);
    }

    // Takes the slider at its middle, so the result does not depend on the value it had. A drag of
    // -54 ends near 0.25, which makes a quarter of the track about 54 pixels; -200 therefore goes
    // past the left end and gives zero, and 20 ends a little above the middle.
    void DragSlider(const QString& name, int pixels)
    {
        const QPoint middle = user().CentreOf(user().Find(name));
        user().Drag(middle, middle + QPoint(pixels, 0));
    }

    // The cast is to a reference, so a control of another type throws instead of giving a null
    // pointer.
    template <class T> T& Control(const QString& name) { return dynamic_cast<T&>(*user().Find(name)); }
    ILocalSettings& Settings() { return Service<ILocalSettings>(); }
};

TEST_F(SettingsJourney, ChangesActAtOnceAndSurviveARestart)
{
    Start();
    // The frame rate can be switched off only where it is shown.
    user().DoubleClick(user().CentreOf(user().Find("devModeSpot")));
    user().Find("60 FPS");
    // Kept for comparison below: opening the panel and changing its pages must not write to the
    // file.
    const QByteArray stored = ReadFile(DataPath("user.cfg"));
    Click({"settingsToggle", "generalSettings"});
    // The choice of a background belongs to an open course and is missing in the main menu.
    EXPECT_FALSE(user().Sees("Background of the model"));
    user().Screenshot("settings-general");
    Click({"outputSettings"});
    EXPECT_EQ(ReadFile(DataPath("user.cfg")), stored);

    Click({"quality", "Low"});
    DragSlider("musicVolume", -54);
    DragSlider("voiceVolume", -200);
    user().Screenshot("settings-output");
    Click({"generalSettings", "showFps"});
    user().WaitUntilGone("60 FPS");
    ChooseResultsFolder(user(), TempPath("Class 7b"));
    user().Click(QPoint(60, 400));
    user().WaitUntilGone("generalSettings");

    // The first run reads the values as just set, the second after a restart, when they can come
    // only from disk.
    for (int run = 0; run < 2; ++run) {
        Click({"settingsToggle"});
        EXPECT_FALSE(Control<ui::Toggle>("showFps").IsOn());
        user().Find(TempPath("Class 7b"));
        Click({"outputSettings"});
        EXPECT_EQ(Control<ui::Dropdown>("quality").Caption(), "Low");
        EXPECT_NEAR(Control<ui::Slider>("musicVolume").Value(), 0.25, 0.02);
        // Voice volume at zero has switched speech off.
        EXPECT_FALSE(Settings().IsTTSEnabled());
        if (run == 0)
            Restart();
    }

    // Changed behind the panel while its output page is open, so the dropdown has to follow the
    // service by itself.
    Settings().SetQualitySettings(0);
    user().Find("High");
    Click({"generalSettings", "openConsole"});
    user().Find("consoleMessages");
}

TEST_F(SettingsJourney, TheVoiceSliderSwitchesSpeechOnOnlyWhileThereIsSound)
{
    Start();
    Click({"settingsToggle", "outputSettings"});
    DragSlider("voiceVolume", -200);
    DragSlider("voiceVolume", 20);
    EXPECT_TRUE(Settings().IsTTSEnabled());

    DragSlider("voiceVolume", -200);
    DragSlider("overallVolume", -200);
    // With the overall volume at zero nothing would be heard, so raising the voice must leave
    // speech off.
    DragSlider("voiceVolume", 20);
    EXPECT_FALSE(Settings().IsTTSEnabled());
}

TEST_F(SettingsJourney, OfflineALanguageThatIsNotOnTheDeviceIsRefused)
{
    Start();
    // Without this file Kazakh would have to be downloaded, which is not possible here.
    ASSERT_TRUE(QFile::remove(DataPath("Data/Books/Interface/kk.json")));
    Click({"settingsToggle", "languages", "Qazaq"});
    user().Find("No internet connection");
    Click({"OK"});
    user().WaitUntilGone("No internet connection");
    // The refused choice is taken back in the dropdown too.
    EXPECT_EQ(Control<ui::Dropdown>("languages").Caption(), "English");

    Click({"languages", "Русский"});
    // The button already speaks the chosen language, before anything is reloaded.
    user().Find("Применить и перезагрузить");
    user().Screenshot("settings-language");
    // Returning to the current language leaves nothing to apply, so the button goes.
    Click({"languages", "English"});
    EXPECT_FALSE(user().Sees("applyLanguage"));

    Click({"languages", "العربية", "applyLanguage"});
    WaitForReload();
    Click({"settingsToggle", "generalSettings"});
    user().Screenshot("settings-arabic");
}

TEST_F(SettingsJourney, InACourseTheBackgroundIsChosen)
{
    OpenCourse(Sample::Microscope, "1");
    Click({"settingsToggle", "background2"});
    // The background may change a little after the click, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return CameraManager().Background().ActiveSprite() == 2; }));
    user().Screenshot("settings-course");
}

} // namespace movra::test
