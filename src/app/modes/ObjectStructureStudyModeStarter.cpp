#include "app/modes/ObjectStructureStudyModeStarter.h"

#include "core/log/Log.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/modes/PartStudy.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"

namespace movra::app {

ObjectStructureStudyModeStarter::ObjectStructureStudyModeStarter(speech::IVoiceoverManager& voiceover,
                                                                 scene::ObjectCollidersController& colliders,
                                                                 scene::SelectionController& selection)
    : ModeStarter(voiceover), _colliders(colliders), _selection(selection)
{}

Task<> ObjectStructureStudyModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    co_await ModeStarter::LoadModeAndFeatures(state, ct);
    co_await _colliders.Initialize(state, ct);

    scene::OrvelCameraManager& camera = CameraManager();
    camera.CameraManipulationsHandler().Init(*state->Model);
    scene::PartStudy::ReframeOnDoubleClick(camera);

    InitDescription(*state->CourseData);
    scene::PartStudy::InitOutline(_colliders, _selection, camera);
    _selection.Initialize(_colliders);
    scene::PartStudy::LookAtDoubleClickedParts(_selection, camera);

    core::Log::Print("Objects mode is loaded");
    emit ModeLoaded(state);
}

void ObjectStructureStudyModeStarter::InitDescription(const core::CourseData& course)
{
    SetCourseDescription(course.GetDescription(), course.GetName());
    connect(&_selection, &scene::SelectionController::SelectableClicked, this,
            [this](const scene::CourseMesh* part) { SetCourseDescription(part->Data.description, part->Data.name); });
}

} // namespace movra::app
