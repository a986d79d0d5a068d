#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"

#include <QObject>

#include <vector>

namespace movra::core {
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::content {
class ICourseListProvider;
}

namespace movra::scene {

/// The ids by which a course lists its modes.
namespace CourseMode {
inline const QString OBJECTS = "1";
inline const QString ANIMATIONS = "2";
inline const QString SLIDES = "3";
} // namespace CourseMode

/// The one way to open a course, and the history of the courses opened since the main menu.
/// Whoever guards the open scene against closing is asked first, and may keep the user there.
class CourseLoadingStarter : public QObject
{
    Q_OBJECT
public:
    CourseLoadingStarter(core::SceneLoader& sceneLoader, content::ICourseListProvider& courseListProvider,
                         core::PreSceneClose& preSceneClose);

    /// Without a mode the course opens in the first of "1" and "2" that it lists. Throws when that leaves no scene.
    void LoadCourse(core::CoursePtr course, const QString& modeIndex = {});
    /// The same by id. A failure is logged.
    void OpenCourse(const QString& id, const QString& modeIndex = {});
    /// Reopens the course before this one in its default mode, or else the main menu.
    void GoBackToPreviousCourse();

    /// Newest last.
    const std::vector<core::CoursePtr>& OpenedCourses() const { return _openedCourses; }

signals:
    void CourseOpenHistoryChanged();

private:
    Task<> LookUpAndLoad(QString id, QString modeIndex);
    void Open(const core::CoursePtr& course, const QString& modeIndex);
    void StepBack();
    void OnSceneLoaded(const QString& sceneName);

    core::SceneLoader& _sceneLoader;
    content::ICourseListProvider& _courseListProvider;
    core::PreSceneClose& _preSceneClose;
    std::vector<core::CoursePtr> _openedCourses;
};

} // namespace movra::scene
