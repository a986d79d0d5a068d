/*
 * Starts the part study scene by initialising its features one after another and then announcing
 * that the mode is loaded. The colliders come first, because the outline, annotations, selection,
 * manual assembly and tour are all built on them. The order also decides who reacts first to a
 * click, so moving a line can change behaviour without any error. Dispose takes back the link to
 * the resolution settings.
 */
#include "app/modes/ObjectStructureStudyModeStarter.h"

#include "core/log/Log.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/modes/PartStudy.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "study/annotations/AnnotationController.h"
#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"
#include "study/tour/AutoExplorePlayer.h"

namespace movra::app {

ObjectStructureStudyModeStarter::ObjectStructureStudyModeStarter(
    speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
    scene::SelectionController& selection, study::AnnotationController& annotations,
    study::ManualAssembly& manualAssembly, study::AutoAssembler& autoAssembler, study::AutoExplorePlayer& tour,
    core::DynamicResolutionSettings& resolution)
    : ModeStarter(voiceover),
      _colliders(colliders),
      _selection(selection),
      _annotations(annotations),
      _manualAssembly(manualAssembly),
      _autoAssembler(autoAssembler),
      _tour(tour),
      _resolution(resolution)
{}

// The state is taken by value, so this coroutine keeps its own pointer to it across every
// co_await.
Task<> ObjectStructureStudyModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    co_await ModeStarter::LoadModeAndFeatures(state, ct);
    co_await _colliders.Initialize(state, ct);

    scene::OrvelCameraManager& camera = CameraManager();
    camera.CameraManipulationsHandler().Init(*state->Model);
    scene::PartStudy::ReframeOnDoubleClick(camera);

    // Connected before the selection and the other listeners are started, so the description is
    // early among those that hear a click.
    InitDescription(*state->CourseData);
    scene::PartStudy::InitOutline(_colliders, _selection, camera);
    _annotations.Initialize(_colliders, &camera);
    _selection.Initialize(_colliders);
    scene::PartStudy::LookAtDoubleClickedParts(_selection, camera);

    co_await _manualAssembly.Initialize(_colliders, state);
    _autoAssembler.Initialize(state->Model, &camera, state);
    // The tour is given the meshes that the colliders collected, so it can't be started before
    // their initialisation has finished.
    _tour.Initialize(_colliders.CourseMeshes(), &camera);
    _resolution.Setter().BindAutoAssembly(_autoAssembler);

    core::Log::Print("Objects mode is loaded");
    // Emitted last, so that listeners find every feature ready. An exception in an earlier step
    // means that it isn't emitted at all.
    emit ModeLoaded(state);
}

// The resolution settings outlive the scene, so they must let go of this scene's assembler before
// it is gone.
void ObjectStructureStudyModeStarter::Dispose()
{
    _resolution.Setter().UnbindAutoAssembly(_autoAssembler);
}

void ObjectStructureStudyModeStarter::InitDescription(const core::CourseData& course)
{
    // The course's own text shows until a part is clicked; then the part's name and description
    // replace it. Nothing here puts the course's text back.
    SetCourseDescription(course.GetDescription(), course.GetName());
    connect(&_selection, &scene::SelectionController::SelectableClicked, this,
            [this](const scene::CourseMesh* part) { SetCourseDescription(part->Data.description, part->Data.name); });
}

} // namespace movra::app
