/*
 * Saves the presentation or opens another one. Opening asks to leave the scene first, then lets
 * the user pick a file, then looks up its course and starts loading that in slides mode. The
 * picked file is loaded before its course is checked, so a failure has to revert the load and tell
 * the user.
 */
#include "slides/editor/SlidesFileButtons.h"

#include "content/books/ICourseListProvider.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/scenes/PreSceneClose.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "slides/files/SlidesFilesUI.h"
#include "slides/files/SlidesLoader.h"

namespace movra::slides {

void SlidesFileButtons::Inject(SlidesFilesUI& files, SlidesLoader& loader, content::ICourseListProvider& courses,
                               scene::ContentStatusService& contentStatus, scene::CourseLoadingStarter& courseStarter,
                               core::PreSceneClose& preSceneClose)
{
    _files = &files;
    _loader = &loader;
    _courses = &courses;
    _contentStatus = &contentStatus;
    _courseStarter = &courseStarter;
    _preSceneClose = &preSceneClose;
}

void SlidesFileButtons::Awake()
{
    connect(_saveButton, &ui::Button::Clicked, this, [this] { _files->StartSavingEvent(); });
    connect(_openButton, &ui::Button::Clicked, this, [this] {
        // Before the file is loaded: whoever chooses to stay goes on with the presentation that is on screen.
        _preSceneClose->Leave([self = QPointer(this)] {
            // The question may be answered after this component is gone.
            if (self)
                self->Pick();
        });
    });
}

void SlidesFileButtons::Pick()
{
    _files->PickAndLoadPresentation([self = QPointer(this)](const QString& courseId) {
        if (self)
            Spawn(self, self->OpenCourse(courseId));
    });
}

// The id is taken by value because the coroutine may go on after the caller's string is gone.
Task<> SlidesFileButtons::OpenCourse(QString courseId)
{
    try {
        const core::CoursePtr course = co_await _courses->GetCourseById(courseId);
        // Offline, only a course already downloaded can be opened; online, the check does not hold
        // anything back.
        if (!core::AppData::IsInternetAvailable && !_contentStatus->IsCourseDownloaded(*course))
            throw Error("The course " + courseId + " is not on this device");
        _courseStarter->LoadCourse(course, scene::CourseMode::SLIDES);
    } catch (const Error& error) {
        core::Log::PrintWarning(error.Message());
        // Brings back the presentation that was open before the picked one was loaded.
        _loader->RevertLoad();
        _files->CreateSomethingWrongWindow(error.Message());
    }
}

} // namespace movra::slides
