/*
 * Brings the process up and takes it down. The constructor names the program, binds the platform,
 * the stage and the scenes into one context, starts it and loads the boot scene; the destructor
 * goes the other way, from the scenes to the static state.
 */
#include "app/start/Application.h"

#include "app/installers/Installers.h"
#include "app/scenes/Scenes.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDisplay.h"
#include "platform/system/Machine.h"
#include "platform/system/SystemPaths.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

namespace movra::app {

namespace {

constexpr int DEFAULT_FRAMES_PER_SECOND = 60;

void NameTheProgram(QWindow& window)
{
    QGuiApplication::setApplicationName("Movra");
    QGuiApplication::setApplicationVersion(MOVRA_VERSION "f1");
    window.setTitle("Movra");
    window.setIcon(QIcon(SystemPaths::PackedRoot() + "/PDFCreator/Logo.png"));
}

void FollowTargetFrameRate(const IDisplay& display, const QObject& owner)
{
    // A rate of 0 or less counts as unset: 0 gives 60, while 30 stays 30. The connection ends with
    // the owner, and nothing is set until the display first reports a change.
    QObject::connect(&display, &IDisplay::Changed, &owner, [&display] {
        const int rate = display.TargetFrameRate();
        FrameLoop::Instance().SetTargetFrameRate(rate > 0 ? rate : DEFAULT_FRAMES_PER_SECOND);
    });
}

} // namespace

Application::Application(Stage& stage, const Machine& machine)
{
    NameTheProgram(stage.Window());
    FollowTargetFrameRate(machine.display, _scenes);

    machine.BindInto(_services);
    _services.BindInstance(stage);
    _services.BindInstance(_scenes);
    ProcessInstaller::InstallBindings(_services);
    _services.Start();

    // Scenes are registered before the first load, which finds its builder by name.
    RegisterScenes(_scenes);
    _scenes.Load(core::SceneLoader::BOOTSTRAP_SCENE_NAME);
}

Application::~Application()
{
    // Scenes go first, as their services use those of the process. The workers are waited for
    // before the log and the static data and texts are reset, so that none is still running when
    // these go.
    _scenes.UnloadAll();
    _services.Dispose();
    _services.StopWork();
    WaitForWorkers();
    core::Log::Shutdown();
    core::AppData::Reset();
    core::TextFieldData::Reset();
}

} // namespace movra::app
