#pragma once

#include "app/start/Application.h"
#include "tests/platform/support/FakeSystem.h"
#include "tests/platform/support/User.h"

#include <gtest/gtest.h>

#include <functional>

namespace movra::test {

/// The real application in this process, in a real window, on a machine without a network unless a test says otherwise.
/// The suite's name must end in "Journey": `using SettingsJourney = test::Journey;`.
class Journey : public testing::Test
{
protected:
    Journey();
    ~Journey() override;

    /// Starts the application and returns at once. An earlier run ends first; its files stay.
    void Launch();
    /// Starts it as a user who has chosen that language before, and waits for the main menu.
    void Start(const QString& language = "en");
    /// Ends the process, starts it again and waits for the main menu.
    void Restart();
    void Quit();
    bool IsRunning() const { return _process != nullptr; }

    /// Adds a variable to "user.cfg", for the next launch.
    static void Configure(const QString& name, const QString& value);
    /// The user of a journey has been through the introduction, unless this is called before the launch.
    static void ForgetTutorials();
    /// Marks the introduction as done again, as on a data root that was wiped.
    static void SkipIntroduction();
    static QString DataPath(const QString& relativePath = {});
    /// The lines of the log file of that type ("Warning", "Error").
    static QStringList LoggedAs(const QString& type);
    /// The lines of the log file that say an error: one that nothing handled.
    static QStringList LoggedErrors() { return LoggedAs("Error"); }

    /// Waits until that scene is the one loaded last; throws when it never is.
    void WaitForScene(const QString& name);
    /// Gives the window that size and waits until the world has it too: under load the window takes it a few frames
    /// late, and what is looked at next is laid out from it.
    void Resize(QSize size);
    /// For each shipped language: `begin` starts there, then `look` runs at 1280×720 and at 1920×1080, with
    /// "-<language>-<width>" to name its pictures.
    void InEveryLanguageAndSize(const std::function<void(const QString& language)>& begin,
                                const std::function<void(const QString& language, const QString& suffix)>& look);

    /// Waits for the soft restart that is under way, and for the main menu after it.
    void WaitForReload();
    /// The scene loaded last, a course's location aside.
    QString SceneName() const;

    /// A service of the current scene, of the application or of the process.
    template <class T> T& Service() { return CurrentScene().Services().Get<T>(); }

    User& user();
    Stage& stage();

    FakeDevice device;
    FakeKeyStore keyStore;
    FakeReachability reachability;
    FakeUrlOpener urlOpener;
    FakeLocalNetwork localNetwork;

private:
    struct Process;

    Process& Running() const;
    Scene& CurrentScene() const;

    std::unique_ptr<Process> _process;
};

} // namespace movra::test
