/*
 * Connects services that know nothing of each other, all in one constructor; after that the
 * signals do the work. Opened courses switch the back button on and off, and the button in turn
 * asks the starter to go back. New cameras and the start and end of movements reach the resolution
 * setter, and a requested course opens in a window.
 */
#include "app/modes/CourseWiring.h"

#include "catalog/course/CourseWindow.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "scene/parts/ObjectsList.h"
#include "study/playback/AnimationPlaybackController.h"
#include "study/sockets/ManualAssembly.h"
#include "ui/global/GlobalButtons.h"

namespace movra::app {

CourseWiring::CourseWiring(scene::CourseLoadingStarter& starter, ui::GlobalButtons& buttons,
                           core::DynamicResolutionSettings& resolution,
                           scene::CourseWindowRequests& courseWindowRequests, ui::WindowFactory& windowFactory)
{
    // Back needs a course to return to: with one course opened the size is 1 and the button is
    // off, with two it is on. The lambda captures references to the services themselves, so it
    // stays valid after the constructor returns.
    connect(&starter, &scene::CourseLoadingStarter::CourseOpenHistoryChanged, &buttons,
            [&] { buttons.SetBackAvailable(starter.OpenedCourses().size() > 1); });
    connect(&buttons, &ui::GlobalButtons::BackRequested, &starter,
            &scene::CourseLoadingStarter::GoBackToPreviousCourse);
    // The events come from a static accessor, so one connection made here needs no particular
    // camera loader at hand. It ends when this object is destroyed.
    connect(&scene::CameraLoader::Events(), &scene::CameraLoaderEvents::OnCameraChangeEvent, this,
            [&](const scene::OrvelCameraManager& camera) { resolution.Setter().WatchCamera(camera); });

    using Source = core::DynamicResolutionSetter::Source;
    resolution.Setter().Watch(Source::ManualAssembly, study::ManualAssembly::Events(),
                              &study::ManualAssemblyEvents::OnManualAssemblyMovementStart,
                              &study::ManualAssemblyEvents::OnManualAssemblyMovementEnd);
    resolution.Setter().Watch(Source::Animation, study::AnimationPlaybackController::Events(),
                              &study::AnimationPlaybackEvents::AnimationStartEvent,
                              &study::AnimationPlaybackEvents::AnimationEndEvent);
    connect(&courseWindowRequests, &scene::CourseWindowRequests::Requested, this,
            [&](const core::CoursePtr& course) { catalog::CreateCourse(windowFactory, course); });
}

} // namespace movra::app
