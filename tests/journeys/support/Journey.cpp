/*
 * Runs the whole application inside a test and drives it through launches, restarts and scene
 * changes. Everything that lives as long as one run sits in Process, while the device, the key
 * store and the files in the data folder outlast it, which lets a test check what survives a
 * restart. Settings and stored progress are written before a launch, and the accessors throw when
 * nothing is running.
 */
#include "tests/journeys/support/Journey.h"

#include "core/scenes/SceneLoader.h"
#include "platform/system/Display.h"
#include "platform/system/Preferences.h"
#include "platform/system/SystemPaths.h"
#include "platform/world/World.h"
#include "ui/loading/LoadingWindow.h"

namespace movra::test {

using core::SceneLoader;

namespace {

constexpr auto TUTORIALS_PROGRESS = "TutorialsProgress.json";

} // namespace

struct Journey::Process
{
    explicit Process(Journey& journey)
        : application(stage, {journey.device, display, preferences, journey.keyStore, journey.reachability,
                              journey.urlOpener, journey.localNetwork})
    {
        QObject::connect(&application.Scenes(), &SceneManager::SceneLoaded, &stage, [this](const QString& name) {
            sceneName = name;
            // Adds one when the boot scene has loaded and nothing otherwise; WaitForReload
            // compares this count.
            bootCount += name == SceneLoader::BOOTSTRAP_SCENE_NAME;
        });
    }

    // The order of members matters: the stage is built before the user, display and application
    // that refer to it, and is destroyed after them.
    Stage stage;
    User user{stage};
    movra::Display display{stage.Window()};
    Preferences preferences;
    app::Application application;
    QString sceneName;
    int bootCount = 0;
    /// The first load of the boot scene is no restart.
    int bootCountSeen = 1;
};

Journey::Journey()
{
    reachability.isReachable = false;
    SkipIntroduction();
}

Journey::~Journey() = default;

void Journey::Launch()
{
    // The old run must be gone before the new one is built. Assigning the new pointer alone would
    // have both applications alive for a moment.
    Quit();
    _process = std::make_unique<Process>(*this);
}

void Journey::Start(const QString& language)
{
    Configure("localization.language", language);
    Restart();
}

void Journey::Restart()
{
    Launch();
    WaitForScene(SceneLoader::MAIN_MENU);
}

void Journey::Quit()
{
    _process.reset();
}

void Journey::Configure(const QString& name, const QString& value)
{
    const QString path = DataPath("user.cfg");
    const QByteArray earlier = QFileInfo::exists(path) ? ReadFile(path) : QByteArray();
    // Earlier lines are kept, so setting a name twice leaves both in the file, the newest last.
    WriteFile(path, earlier + (name + " \"" + value + "\"\n").toUtf8());
}

void Journey::ForgetTutorials()
{
    QFile::remove(DataPath(TUTORIALS_PROGRESS));
}

void Journey::SkipIntroduction()
{
    WriteFile(DataPath(TUTORIALS_PROGRESS), R"({"Tutorials":{"Intro":{"State":2}}})");
}

QString Journey::DataPath(const QString& relativePath)
{
    return CombinePath(SystemPaths::DataRoot(), relativePath);
}

void Journey::Resize(QSize size)
{
    stage().Window().resize(size);
    if (!RunUntil([&] { return Service<World>().ScreenSize() == Vec2(size.width(), size.height()); }))
        throw Error(QString("The window never took the size %1×%2").arg(size.width()).arg(size.height()));
}

void Journey::InEveryLanguageAndSize(const std::function<void(const QString& language)>& begin,
                                     const std::function<void(const QString& language, const QString& suffix)>& look)
{
    for (const QString language : {"en", "ar", "ru", "kk"}) {
        begin(language);
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            // A fatal assertion inside a callback returns from that callback alone, so the loops
            // have to stop themselves.
            if (testing::Test::HasFatalFailure())
                return;
            Resize(size);
            const QString suffix = QString("-%1-%2").arg(language).arg(size.width());
            SCOPED_TRACE(suffix.toStdString());
            look(language, suffix);
        }
    }
}

QStringList Journey::LoggedAs(const QString& type)
{
    const QString log = QString::fromUtf8(ReadFile(DataPath("logs/console.log")));
    // The brackets belong to the search, so a message that merely contains the word is not
    // counted.
    return log.split('\n').filter("][" + type + "][");
}

void Journey::WaitForScene(const QString& name)
{
    if (!RunUntil([&] { return SceneName() == name; }))
        throw Error("The scene " + name + " was never loaded");
    Frames(2);
    // The catalogue loads under a window that takes every click.
    if (name == SceneLoader::MAIN_MENU && !RunUntil([&] { return !user().Visible<ui::LoadingWindow>(); }))
        throw Error("The catalogue was never loaded");
    Frames();
}

void Journey::WaitForReload()
{
    Process& process = Running();
    // After the first start both counts are 1, and a reload raises bootCount to 2. Storing it as
    // seen makes the next call wait for a further reload. One that happened before the call is
    // accepted at once.
    if (!RunUntil([&] { return process.bootCount > process.bootCountSeen; }))
        throw Error("The application did not restart");
    process.bootCountSeen = process.bootCount;
    WaitForScene(SceneLoader::MAIN_MENU);
}

QString Journey::SceneName() const
{
    return Running().sceneName;
}

User& Journey::user()
{
    return Running().user;
}

Stage& Journey::stage()
{
    return Running().stage;
}

Journey::Process& Journey::Running() const
{
    if (!_process)
        throw Error("The application is not running");
    return *_process;
}

Scene& Journey::CurrentScene() const
{
    Scene* scene = Running().application.Scenes().Find(SceneName());
    if (!scene)
        throw Error("No scene is loaded");
    return *scene;
}

} // namespace movra::test
