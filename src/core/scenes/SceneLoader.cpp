/*
 * Switches between the main menu and the mode scenes through the scene manager, with signals
 * around each switch. LoadCourse emits its signals in one go, while the menu load runs as a
 * spawned coroutine that reports its end through a promise. The two share the name of the open
 * mode scene, which a course load sets and the return to the menu clears.
 */
#include "core/scenes/SceneLoader.h"

#include "platform/runtime/SceneManager.h"

namespace movra::core {

namespace {

QString SceneOfMode(const QString& modeName)
{
    static const QHash<QString, QString> scenes{{"1", SceneLoader::OBJECTS_SCENE_NAME},
                                                {"2", SceneLoader::ANIMATIONS_SCENE_NAME},
                                                {"3", SceneLoader::SLIDES_SCENE_NAME}};
    if (!scenes.contains(modeName))
        throw Error("There is no scene for the mode '" + modeName + "'");
    return scenes[modeName];
}

} // namespace

SceneLoader::SceneLoader(SceneManager& scenes) : _scenes(scenes) {}

void SceneLoader::LoadCourse(std::shared_ptr<const CourseData> data, const QString& modeName)
{
    _lastLoadedCourse = std::move(data);
    // An unknown mode throws here, before any signal is emitted or scene requested.
    const QString scene = SceneOfMode(modeName);
    emit OnSceneStartLoad(scene);
    _scenes.Load(scene);
    emit OnSceneLoad(scene);
    _currentlyOpenModeScene = scene;
}

Task<> SceneLoader::LoadMainMenu()
{
    const Promise<> done;
    // The switch is spawned on this object, so the caller's task holds nothing but the wait.
    Spawn(this, SwitchToMainMenu(done));
    return done.Wait();
}

Task<> SceneLoader::SwitchToMainMenu(Promise<> done)
{
    emit OnSceneStartLoad(MAIN_MENU);
    try {
        co_await _scenes.LoadAsync(MAIN_MENU);
    } catch (...) {
        // A failed load reaches the waiting caller as an exception, and the open mode scene keeps
        // its name.
        done.Reject(std::current_exception());
        co_return;
    }
    // A course that was asked for in the same frame has taken the menu's place.
    if (ActiveSceneName() == MAIN_MENU) {
        emit OnSceneLoad(MAIN_MENU);
        // The name is empty when no course was open, and then no close signal is emitted.
        if (const QString closed = _currentlyOpenModeScene; !closed.isEmpty())
            emit OnModeSceneClose(closed);
        _currentlyOpenModeScene.clear();
    }
    done.Resolve();
}

void SceneLoader::ReloadScenes()
{
    const auto reload = [this] { _scenes.Restart(BOOTSTRAP_SCENE_NAME); };
    if (_reloadGuard)
        _reloadGuard(reload);
    else
        reload();
}

QString SceneLoader::ActiveSceneName() const
{
    return _scenes.ActiveName();
}

} // namespace movra::core
