/*
 * Keeps the slides up to date with what happens in the scene. Init takes the model, camera and
 * presentation and has Bind connect to the sources of change; from then on, single moves go
 * through Record and whole states through SaveSnapshot. Both write transforms into a slide and
 * then hand it to the presentation. The transition flag and the index at which assembly began keep
 * a late ending from being recorded into another slide.
 */
#include "slides/editor/SlidesEditor.h"

#include "content/records/LoadedCoursesState.h"
#include "platform/world/Node.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "study/assembly/IAutoAssembler.h"
#include "study/sockets/IManualAssembly.h"

namespace movra::slides {

using scene::OrvelCameraManager;

SlidesEditor::SlidesEditor(study::IManualAssembly& manualAssembly, study::IAutoAssembler& autoAssembler)
    : _manualAssembly(manualAssembly), _autoAssembler(autoAssembler)
{}

void SlidesEditor::Init(const content::LoadedCoursesState& course, PresentationPtr presentation)
{
    if (!course.Model)
        return;
    OrvelCameraManager& cameraManager = *course.CameraRoot->GetComponentInChildren<OrvelCameraManager>();
    _model = course.Model;
    _camera = cameraManager.GetCameraObject();
    _presentation = std::move(presentation);
    // Bound before the first slide is added, so that SaveSnapshot fills that slide too.
    Bind(cameraManager);
    if (_presentation->GetSlideCount() == 0)
        _presentation->AddSlide();
    SetIsActive(true);
}

void SlidesEditor::Bind(OrvelCameraManager& cameraManager)
{
    // Being the context of all these connections, it cuts them together when it is reset, and a
    // second Bind does not double them.
    _listener = std::make_unique<QObject>();
    const auto listen = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, _listener.get(), handler);
    };
    listen(_presentation.get(), &PresentationData::SlideAdded,
           [this](int index, const SlidePtr& slide) { SaveSnapshot(index, slide); });
    // Init precedes the player's, and Qt calls handlers in order of connection, so the flag is
    // down before the player reacts to the switch.
    listen(_presentation.get(), &PresentationData::SlideSwitched, [this] { _isTransitionOfCurrentSlide = false; });

    listen(&cameraManager.CameraManipulationsHandler(), &scene::CameraManipulationsHandler::CameraManuallyMoved,
           [this] { Record(_camera); });
    listen(&cameraManager, &OrvelCameraManager::OnCameraTransitionStarted,
           [this] { _isTransitionOfCurrentSlide = true; });
    listen(&cameraManager, &OrvelCameraManager::OnCameraTransitionOver, [this] { OnCameraTransitionOver(); });

    listen(&_manualAssembly, &study::IManualAssembly::StateChanged, [this](const Node* part, bool isGrabbed) {
        // A part is recorded when let go, not while it is held.
        if (!isGrabbed)
            Record(part);
    });
    listen(&_autoAssembler, &study::IAutoAssembler::AssemblingStartEvent,
           [this] { _assemblyStartIndex = _presentation->GetCurrentIndex(); });
    listen(&_autoAssembler, &study::IAutoAssembler::AssemblingEndEvent, [this] { OnAssemblingEnd(); });
}

void SlidesEditor::Dispose()
{
    _listener.reset();
    _presentation.reset();
    _model.clear();
    _camera.clear();
    _assemblyStartIndex.reset();
}

void SlidesEditor::SetIsActive(bool isActive)
{
    _isActive = isActive;
    // Sent before the return to the first slide, so listeners already know the new mode when the
    // slide changes.
    emit EditorEnabled(isActive);
    if (_presentation)
        _presentation->SwitchToSlide(0);
}

void SlidesEditor::SaveSnapshot(int index, const SlidePtr& slide)
{
    if (!_model)
        return;
    for (const Node* object : _model->Subtree())
        slide->UpdateTransform(*object);
    slide->UpdateTransform(*_camera);
    _presentation->UpdateSlide(index, slide);
}

void SlidesEditor::Record(const Node* object)
{
    if (const SlidePtr slide = _presentation->ReadCurrentSlide(); slide && object) {
        slide->UpdateTransform(*object);
        _presentation->UpdateCurrentSlide(slide);
    }
}

void SlidesEditor::OnCameraTransitionOver()
{
    // A switch ends a running transition too, and where that leaves the camera belongs to neither slide.
    if (std::exchange(_isTransitionOfCurrentSlide, false))
        Record(_camera);
}

void SlidesEditor::OnAssemblingEnd()
{
    // If assembly began at slide 2 and slide 3 is current at the end, nothing is saved; the same
    // goes for an end without a noted start.
    if (_assemblyStartIndex != _presentation->GetCurrentIndex())
        return;
    _assemblyStartIndex.reset();
    SaveSnapshot(_presentation->GetCurrentIndex(), _presentation->ReadCurrentSlide());
}

} // namespace movra::slides
