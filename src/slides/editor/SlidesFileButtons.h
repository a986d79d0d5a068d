/*
 * Declares the component behind the save and open buttons. The buttons come from QML and the
 * services from Inject, which has to run before a click. Opening goes through Pick and then
 * OpenCourse, each started by a callback once the step before it is settled.
 */
#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "ui/controls/Button.h"

namespace movra::content {
class ICourseListProvider;
}
namespace movra::core {
class PreSceneClose;
}
namespace movra::scene {
class ContentStatusService;
class CourseLoadingStarter;
} // namespace movra::scene

namespace movra::slides {

class SlidesFilesUI;
class SlidesLoader;

/// The save and open buttons of the slides scene. The open presentation stays when another one cannot be opened.
class SlidesFileButtons : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Button* saveButton MEMBER _saveButton)
    Q_PROPERTY(movra::ui::Button* openButton MEMBER _openButton)

public:
    void Inject(SlidesFilesUI& files, SlidesLoader& loader, content::ICourseListProvider& courses,
                scene::ContentStatusService& contentStatus, scene::CourseLoadingStarter& courseStarter,
                core::PreSceneClose& preSceneClose);

private:
    void Awake() override;
    // Runs only once leaving the scene has been agreed to.
    void Pick();
    // Catches `Error` itself, so a course that cannot be opened ends in a message and a reverted
    // load.
    Task<> OpenCourse(QString courseId);

    SlidesFilesUI* _files = nullptr;
    SlidesLoader* _loader = nullptr;
    content::ICourseListProvider* _courses = nullptr;
    scene::ContentStatusService* _contentStatus = nullptr;
    scene::CourseLoadingStarter* _courseStarter = nullptr;
    core::PreSceneClose* _preSceneClose = nullptr;
    ui::Button* _saveButton = nullptr;
    ui::Button* _openButton = nullptr;
};

} // namespace movra::slides
