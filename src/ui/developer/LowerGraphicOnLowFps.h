#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::core {
class ILocalSettings;
}

namespace movra::ui {

class WindowFactory;

/// Offers a lower quality level when the frame rate stays low, once in a process, and only after a sample in which
/// nothing had the learner's attention (no window, no tutorial, tour, exercise or quiz) and a pause in which nothing
/// was pressed and nothing closed, so that it takes no click meant for something else.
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
    bool IsQuiet() const;

    core::ILocalSettings* _localSettings = nullptr;
    WindowFactory* _windowFactory = nullptr;
    /// Something had the learner's attention during the sample being taken.
    bool _isSampleDisturbed = false;
    /// On the real clock: the latest frame in which something was pressed or had the learner's attention.
    double _lastStirTime = 0;
};

} // namespace movra::ui
