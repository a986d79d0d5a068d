#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

namespace movra {
class SceneManager;
}

namespace movra::core {

struct CourseData;

/// The one place that switches scenes. Every switch happens at the start of the next frame.
class SceneLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr auto BOOTSTRAP_SCENE_NAME = "Bootstrap";
    static constexpr auto MAIN_MENU = "Main menu";
    static constexpr auto OBJECTS_SCENE_NAME = "Objects";
    static constexpr auto ANIMATIONS_SCENE_NAME = "Animations";
    static constexpr auto SLIDES_SCENE_NAME = "Slides";

    explicit SceneLoader(SceneManager& scenes);

    /// Raises both load events at once, before the mode scene exists. Throws for a mode other than "1", "2" and "3".
    void LoadCourse(std::shared_ptr<const CourseData> data, const QString& modeName);

    /// The load and its events go on when the task is dropped, as it is when its owner's scene ends.
    Task<> LoadMainMenu();
    /// The same for a caller that does not wait.
    void StartLoadingMainMenu() { Spawn(this, LoadMainMenu()); }

    /// The soft restart: every scene and service is built anew, and no event is raised.
    void ReloadScenes();
    /// While a guard is set, a restart happens only if and when it calls the function that it is given.
    using ReloadGuard = std::function<void(std::function<void()> reload)>;
    void SetReloadGuard(ReloadGuard guard) { _reloadGuard = std::move(guard); }

    const std::shared_ptr<const CourseData>& LastLoadedCourse() const { return _lastLoadedCourse; }
    void SetLastLoadedCourse(std::shared_ptr<const CourseData> course) { _lastLoadedCourse = std::move(course); }

    /// Empty while no course is open.
    const QString& CurrentlyOpenModeScene() const { return _currentlyOpenModeScene; }
    QString ActiveSceneName() const;

signals:
    void OnSceneStartLoad(const QString& sceneName);
    void OnSceneLoad(const QString& sceneName);
    /// On the return to the main menu only, not from course to course.
    void OnModeSceneClose(const QString& sceneName);

private:
    Task<> SwitchToMainMenu(Promise<> done);

    SceneManager& _scenes;
    std::shared_ptr<const CourseData> _lastLoadedCourse;
    QString _currentlyOpenModeScene;
    ReloadGuard _reloadGuard;
};

} // namespace movra::core
