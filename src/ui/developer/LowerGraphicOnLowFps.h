#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::core {
class ILocalSettings;
}

namespace movra::ui {

class WindowFactory;

/// Offers a lower quality level when the frame rate stays low.
class LowerGraphicOnLowFps : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(core::ILocalSettings& localSettings, WindowFactory& windowFactory);

protected:
    void Start() override { Spawn(this, Watch()); }

private:
    Task<> Watch();
    Task<> Suggest();

    core::ILocalSettings* _localSettings = nullptr;
    WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::ui
