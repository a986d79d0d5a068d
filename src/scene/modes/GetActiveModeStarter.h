#pragma once

#include "platform/stage/Component.h"
#include "scene/modes/ModeStarter.h"

namespace movra {
class SceneManager;
}

namespace movra::scene {

/// Lets code outside a mode scene's services reach the scene's mode starter.
class GetActiveModeStarter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    /// Null outside a mode scene.
    static scene::ModeStarter* Find(const SceneManager& scenes);

    void Inject(scene::ModeStarter& modeStarter) { _modeStarter = &modeStarter; }
    scene::ModeStarter* ModeStarter() const { return _modeStarter; }

private:
    scene::ModeStarter* _modeStarter = nullptr;
};

} // namespace movra::scene
