#pragma once

#include "core/loading/ILoadingSource.h"
#include "scene/modes/ModeStarter.h"

namespace movra::core {
class DynamicResolutionSettings;
class SceneLoader;
} // namespace movra::core

namespace movra::scene {
class ObjectCollidersController;
class SelectionController;
} // namespace movra::scene

namespace movra::study {
class AnnotationController;
class AutoAssembler;
class ManualAssembly;
} // namespace movra::study

namespace movra::slides {
class PresentationData;
class SlidesEditor;
class SlidesLoader;
class SlidesPlayer;
class UnsavedChangesGuard;
} // namespace movra::slides

namespace movra::app {

/// Starts the scene over which a presentation is edited and played: the one that was loaded for this course, or a new
/// one. The presentation ends with the scene, also when the course fails to load.
class SlidesModeStarter : public scene::ModeStarter, public core::ILoadingTextSource
{
    Q_OBJECT
public:
    SlidesModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                      scene::SelectionController& selection, study::AnnotationController& annotations,
                      study::ManualAssembly& manualAssembly, study::AutoAssembler& autoAssembler,
                      core::DynamicResolutionSettings& resolution, core::SceneLoader& sceneLoader,
                      slides::SlidesLoader& loader, slides::SlidesEditor& editor, slides::SlidesPlayer& player,
                      slides::UnsavedChangesGuard& guard);

    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;
    QString LoadingText() const override;
    void Dispose();

private:
    void StartPresentation(const content::LoadedCoursesState& state);

    scene::ObjectCollidersController& _colliders;
    scene::SelectionController& _selection;
    study::AnnotationController& _annotations;
    study::ManualAssembly& _manualAssembly;
    study::AutoAssembler& _autoAssembler;
    core::DynamicResolutionSettings& _resolution;
    slides::SlidesLoader& _loader;
    slides::SlidesEditor& _editor;
    slides::SlidesPlayer& _player;
    slides::UnsavedChangesGuard& _guard;
    std::shared_ptr<slides::PresentationData> _presentation;
};

} // namespace movra::app
