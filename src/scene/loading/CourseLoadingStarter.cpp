/*
 * Opens courses and steps back through the ones opened before. LoadCourse and
 * GoBackToPreviousCourse hand their work to _preSceneClose.Leave as a callback, so scene and
 * history change only when that callback runs. OpenCourse first awaits the course by its id and
 * then joins the same path. Loading the main menu scene empties the history.
 */
#include "scene/loading/CourseLoadingStarter.h"

#include "content/books/ICourseListProvider.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"

namespace movra::scene {
namespace {

QString DefaultMode(const core::CourseData& course)
{
    // Structure wins: a course with both structure and animation opens in "1", and one with
    // neither yields an empty mode.
    if (course.DoesContainStructure())
        return CourseMode::OBJECTS;
    return course.DoesContainAnimation() ? CourseMode::ANIMATIONS : QString();
}

} // namespace

CourseLoadingStarter::CourseLoadingStarter(core::SceneLoader& sceneLoader,
                                           content::ICourseListProvider& courseListProvider,
                                           core::PreSceneClose& preSceneClose)
    : _sceneLoader(sceneLoader), _courseListProvider(courseListProvider), _preSceneClose(preSceneClose)
{
    connect(&sceneLoader, &core::SceneLoader::OnSceneLoad, this, &CourseLoadingStarter::OnSceneLoaded);
}

void CourseLoadingStarter::LoadCourse(core::CoursePtr course, const QString& modeIndex)
{
    // The callback holds its own pointer to the course and its own copy of the mode, so it stays
    // valid after this call has returned.
    _preSceneClose.Leave([this, course = std::move(course), modeIndex] { Open(course, modeIndex); });
}

void CourseLoadingStarter::OpenCourse(const QString& id, const QString& modeIndex)
{
    Spawn(this, LookUpAndLoad(id, modeIndex));
}

void CourseLoadingStarter::GoBackToPreviousCourse()
{
    _preSceneClose.Leave([this] { StepBack(); });
}

Task<> CourseLoadingStarter::LookUpAndLoad(QString id, QString modeIndex)
{
    LoadCourse(co_await _courseListProvider.GetCourseById(id), modeIndex);
}

void CourseLoadingStarter::Open(const core::CoursePtr& course, const QString& modeIndex)
{
    // The scene loader goes first: if it throws, the course does not enter the history.
    _sceneLoader.LoadCourse(course, modeIndex.isEmpty() ? DefaultMode(*course) : modeIndex);
    _openedCourses.push_back(course);
    emit CourseOpenHistoryChanged();
}

void CourseLoadingStarter::StepBack()
{
    if (_openedCourses.size() >= 2) {
        // With A, B, C opened, previous is B. The resize leaves only A, and Open adds B again,
        // giving A, B. The pointer is copied because the resize destroys the element it came from.
        const core::CoursePtr previous = _openedCourses.end()[-2];
        _openedCourses.resize(_openedCourses.size() - 2);
        Open(previous, {});
    } else {
        _openedCourses.clear();
        _sceneLoader.StartLoadingMainMenu();
    }
    emit CourseOpenHistoryChanged();
}

void CourseLoadingStarter::OnSceneLoaded(const QString& sceneName)
{
    if (sceneName != core::SceneLoader::MAIN_MENU)
        return;
    _openedCourses.clear();
    emit CourseOpenHistoryChanged();
}

} // namespace movra::scene
