#pragma once

#include "scene/modes/ModeStarter.h"

namespace movra::scene {
class ObjectCollidersController;
class SelectionController;
} // namespace movra::scene

namespace movra::app {

/// Starts the scene over which a presentation is edited and played.
class SlidesModeStarter : public scene::ModeStarter
{
    Q_OBJECT
public:
    SlidesModeStarter(speech::IVoiceoverManager& voiceover, scene::ObjectCollidersController& colliders,
                      scene::SelectionController& selection);

    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;

private:
    scene::ObjectCollidersController& _colliders;
    scene::SelectionController& _selection;
};

} // namespace movra::app
