/*
 * Declares the starter of the part study scene, which holds references to the services that it
 * brings up and to the resolution settings. Loading initialises them in order, and Dispose undoes
 * the link between the assembler and those settings.
 */
#pragma once

#include "scene/modes/ModeStarter.h"

namespace movra::core {
class DynamicResolutionSettings;
}

namespace movra::scene {
class ObjectCollidersController;
class SelectionController;
} // namespace movra::scene

namespace movra::study {
class AnnotationController;
class AutoAssembler;
class AutoExplorePlayer;
class ManualAssembly;
} // namespace movra::study

namespace movra::app {

/// Starts the study of a model's parts. Features react to a click in the order in which they are started.
class ObjectStructureStudyModeStarter : public scene::ModeStarter
{
    Q_OBJECT
public:
    ObjectStructureStudyModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                                    scene::SelectionController& selection, study::AnnotationController& annotations,
                                    study::ManualAssembly& manualAssembly, study::AutoAssembler& autoAssembler,
                                    study::AutoExplorePlayer& tour, core::DynamicResolutionSettings& resolution);

    // Finishes only when every feature has been started.
    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;
    // Not an override of the base class: the installer marks this class as Disposed when binding
    // it.
    void Dispose();

private:
    void InitDescription(const core::CourseData& course);

    // The starter owns none of these services, and as references they can't be empty or changed,
    // so each must outlive it. The colliders are handed on to several of the others.
    scene::ObjectCollidersController& _colliders;
    scene::SelectionController& _selection;
    study::AnnotationController& _annotations;
    study::ManualAssembly& _manualAssembly;
    study::AutoAssembler& _autoAssembler;
    study::AutoExplorePlayer& _tour;
    core::DynamicResolutionSettings& _resolution;
};

} // namespace movra::app
