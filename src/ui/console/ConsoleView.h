#pragma once

#include "platform/stage/Widget.h"

#include <QPointer>

namespace movra {
class IDevice;
}

namespace movra::core {
class Console;
class ILocalSettings;
} // namespace movra::core

namespace movra::ui {

/// Opens and closes the console by its hot keys and by three taps of three fingers, and shows its window,
/// which is made when it is first needed.
class ConsoleView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)

public:
    void Inject(core::Console& console, core::ILocalSettings& localSettings, IDevice& device);

protected:
    void Awake() override;
    void Tick() override;

private:
    void ShowWindow();
    bool IsTouchGestureComplete();

    core::Console* _console = nullptr;
    core::ILocalSettings* _localSettings = nullptr;
    IDevice* _device = nullptr;
    QPointer<QQuickItem> _window;
    int _currentTapCount = 0;
    double _currentCooldownTime = 0;
};

} // namespace movra::ui
