/*
 * Starts the slides scene: the base mode, camera, colliders, part features and both assemblies,
 * then the editor and player over one presentation. That presentation is claimed in the
 * constructor, created during loading if there was none, and released in Dispose. The editor and
 * the player share the same object, so both work on the same slides. Dispose has to cope with a
 * load that stopped halfway.
 */
#include "app/modes/SlidesModeStarter.h"

#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/modes/PartStudy.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "slides/editor/SlidesEditor.h"
#include "slides/editor/SlidesPlayer.h"
#include "slides/editor/UnsavedChangesGuard.h"
#include "slides/files/SlidesLoader.h"
#include "study/annotations/AnnotationController.h"
#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"

namespace movra::app {

// The presentation is claimed here and not during loading, so that Dispose can release it even if
// the course never loads. The scene loader only supplies the id of the last loaded course, which
// must therefore exist, and isn't kept.
SlidesModeStarter::SlidesModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                                     scene::SelectionController& selection, study::AnnotationController& annotations,
                                     study::ManualAssembly& manualAssembly, study::AutoAssembler& autoAssembler,
                                     core::DynamicResolutionSettings& resolution, core::SceneLoader& sceneLoader,
                                     slides::SlidesLoader& loader, slides::SlidesEditor& editor,
                                     slides::SlidesPlayer& player, slides::UnsavedChangesGuard& guard)
    : ModeStarter(voiceover),
      _colliders(colliders),
      _selection(selection),
      _annotations(annotations),
      _manualAssembly(manualAssembly),
      _autoAssembler(autoAssembler),
      _resolution(resolution),
      _loader(loader),
      _editor(editor),
      _player(player),
      _guard(guard),
      _presentation(loader.Claim(sceneLoader.LastLoadedCourse()->id))
{}

Task<> SlidesModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    co_await ModeStarter::LoadModeAndFeatures(state, ct);

    scene::OrvelCameraManager& camera = CameraManager();
    camera.CameraManipulationsHandler().Init(*state->Model);
    scene::PartStudy::ReframeOnDoubleClick(camera);

    co_await _colliders.Initialize(state, ct);
    // A load cancelled while the colliders were set up ends here, before the outline, annotations
    // and selection are attached to a scene that is going away.
    ct.ThrowIfCancelled();
    scene::PartStudy::InitOutline(_colliders, _selection, camera);
    _annotations.Initialize(_colliders, &camera);
    _selection.Initialize(_colliders);
    scene::PartStudy::LookAtDoubleClickedParts(_selection, camera);

    co_await _manualAssembly.Initialize(_colliders, state);
    _autoAssembler.Initialize(state->Model, &camera, state);
    // Dispose undoes this, as the resolution settings live longer than the scene.
    _resolution.Setter().BindAutoAssembly(_autoAssembler);

    StartPresentation(*state);
    core::Log::Print("Slides mode is loaded");
    emit ModeLoaded(state);
}

// Runs once the parts and both assemblies are ready, since the editor and player work over the
// finished scene.
void SlidesModeStarter::StartPresentation(const content::LoadedCoursesState& state)
{
    _guard.Engage();
    // An empty pointer means that the constructor's claim found no presentation for this course. A
    // new one is then made under the course's id and fetched from the loader, so the pointer is
    // set before the editor and player get it.
    if (!_presentation) {
        _loader.CreateNewPresentation(state.CourseData->id);
        _presentation = _loader.LoadedPresentation();
    }
    _editor.Init(state, _presentation);
    _player.Init(state, _presentation);
}

QString SlidesModeStarter::LoadingText() const
{
    return core::TextFieldData::GetText(TextId::Loading);
}

// The presentation is released last, after the editor and the player that use it have been
// disposed. If nothing was claimed and loading failed before StartPresentation, the pointer passed
// to Release is empty. The installer marks the editor as Disposed too, so its Dispose must bear
// being called more than once.
void SlidesModeStarter::Dispose()
{
    _resolution.Setter().UnbindAutoAssembly(_autoAssembler);
    _editor.Dispose();
    _player.Dispose();
    _loader.Release(_presentation);
}

} // namespace movra::app
