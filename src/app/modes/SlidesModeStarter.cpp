#include "app/modes/SlidesModeStarter.h"

#include "core/log/Log.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/modes/PartStudy.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"

namespace movra::app {

SlidesModeStarter::SlidesModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                                     scene::SelectionController& selection)
    : ModeStarter(voiceover), _colliders(colliders), _selection(selection)
{}

Task<> SlidesModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    co_await ModeStarter::LoadModeAndFeatures(state, ct);

    scene::OrvelCameraManager& camera = CameraManager();
    camera.CameraManipulationsHandler().Init(*state->Model);
    scene::PartStudy::ReframeOnDoubleClick(camera);

    co_await _colliders.Initialize(state, ct);
    scene::PartStudy::InitOutline(_colliders, _selection, camera);
    _selection.Initialize(_colliders);
    scene::PartStudy::LookAtDoubleClickedParts(_selection, camera);

    core::Log::Print("Slides mode is loaded");
    emit ModeLoaded(state);
}

} // namespace movra::app
