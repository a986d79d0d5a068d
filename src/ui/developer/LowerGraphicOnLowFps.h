#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::core {
class ILocalSettings;
}

namespace movra::ui {

class WindowFactory;

/// Offers a lower quality level when the frame rate stays low, once in a process, and only after a sample in which
/// nothing had the learner's attention: no window, no tutorial, tour, exercise or quiz, so that it takes no click meant
/// for them.
class LowerGraphicOnLowFps : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(core::ILocalSettings& localSettings, WindowFactory& windowFactory);

protected:
    void Start() override { Spawn(this, Watch()); }
    void Tick() override;

private:
    Task<> Watch();
    Task<> Suggest();
    bool IsUserBusy() const;

    core::ILocalSettings* _localSettings = nullptr;
    WindowFactory* _windowFactory = nullptr;
    /// Something had the learner's attention during the sample being taken.
    bool _isSampleDisturbed = false;
};

} // namespace movra::ui
