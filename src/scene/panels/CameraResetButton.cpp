/*
 * Sends a click on the button to the camera that is current at that moment; without one, the click
 * does nothing.
 */
#include "scene/panels/CameraResetButton.h"

#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CameraLoader.h"

namespace movra::scene {

void CameraResetButton::Start()
{
    connect(&Own(), &ui::Button::Clicked, this, &CameraResetButton::ResetCamera);
}

void CameraResetButton::ResetCamera()
{
    if (OrvelCameraManager* camera = CameraLoader::CurrentCameraManager())
        Spawn(this, camera->ResetFocusToModel());
}

} // namespace movra::scene
