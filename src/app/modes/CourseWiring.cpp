#include "app/modes/CourseWiring.h"

#include "core/settings/DynamicResolutionSettings.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "ui/global/GlobalButtons.h"

namespace movra::app {

CourseWiring::CourseWiring(scene::CourseLoadingStarter& starter, ui::GlobalButtons& buttons,
                           core::DynamicResolutionSettings& resolution)
{
    connect(&starter, &scene::CourseLoadingStarter::CourseOpenHistoryChanged, &buttons,
            [&] { buttons.SetBackAvailable(starter.OpenedCourses().size() > 1); });
    connect(&buttons, &ui::GlobalButtons::BackRequested, &starter,
            &scene::CourseLoadingStarter::GoBackToPreviousCourse);
    connect(&scene::CameraLoader::Events(), &scene::CameraLoaderEvents::OnCameraChangeEvent, this,
            [&](const scene::OrvelCameraManager& camera) { resolution.Setter().WatchCamera(camera); });
}

} // namespace movra::app
