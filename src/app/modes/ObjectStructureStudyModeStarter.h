#pragma once

#include "scene/modes/ModeStarter.h"

namespace movra::scene {
class ObjectCollidersController;
class SelectionController;
} // namespace movra::scene

namespace movra::app {

/// Starts the study of a model's parts. Features react to a click in the order in which they are started.
class ObjectStructureStudyModeStarter : public scene::ModeStarter
{
    Q_OBJECT
public:
    ObjectStructureStudyModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                                    scene::SelectionController& selection);

    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;

private:
    void InitDescription(const core::CourseData& course);

    scene::ObjectCollidersController& _colliders;
    scene::SelectionController& _selection;
};

} // namespace movra::app
