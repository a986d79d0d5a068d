/*
 * Polls the hot keys and the touch gesture every frame and asks the console to toggle. The window
 * itself is shown or hidden only in answer to the console's signals, so it also follows when other
 * code opens or closes the console.
 */
#include "ui/console/ConsoleView.h"

#include "core/console/Console.h"
#include "core/settings/ILocalSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/system/IDevice.h"

namespace movra::ui {

namespace {

constexpr int TOGGLE_TAP_COUNT = 3;
constexpr int TAP_FINGERS = 3;
constexpr double COOLDOWN_TIME = 0.8;

} // namespace

void ConsoleView::Inject(core::Console& console, core::ILocalSettings& localSettings, IDevice& device)
{
    _console = &console;
    _localSettings = &localSettings;
    _device = &device;
}

void ConsoleView::Awake()
{
    connect(_console, &core::Console::OnOpen, this, &ConsoleView::ShowWindow);
    connect(_console, &core::Console::OnClose, this, [this] {
        if (_window)
            _window->setVisible(false);
    });
}

void ConsoleView::ShowWindow()
{
    if (!_window)
        _window = Instantiate("ui/console/ConsoleWindowTemplate.qml", this);
    _window->setVisible(true);
}

void ConsoleView::Tick()
{
    if (!_localSettings->IsConsoleHotkeysEnabled())
        return;
    // The gesture comes first because its check also runs the cooldown, which a pressed key would
    // otherwise skip for that frame.
    if (IsTouchGestureComplete() || Input::GetKeyDown(Qt::Key_QuoteLeft) || Input::GetKeyDown(Qt::Key_Backslash))
        _console->OpenToggle();
}

// Each tap renews the cooldown of 0.8 seconds. Taps at 0, 0.5 and 1.0 seconds complete the gesture
// at the third, while a pause of 0.9 seconds drops the count to zero.
bool ConsoleView::IsTouchGestureComplete()
{
    if (!_device->HasTouch())
        return false;
    if (Input::TouchCount() == TAP_FINGERS && Input::Touches().back().Phase == TouchPhase::Began) {
        ++_currentTapCount;
        _currentCooldownTime = COOLDOWN_TIME;
    }
    _currentCooldownTime -= FrameLoop::Instance().DeltaTime();
    const bool isComplete = _currentCooldownTime > 0 && _currentTapCount >= TOGGLE_TAP_COUNT;
    // Clearing after success keeps the same taps from toggling again in the next frame.
    if (isComplete || _currentCooldownTime <= 0) {
        _currentTapCount = 0;
        _currentCooldownTime = 0;
    }
    return isComplete;
}

} // namespace movra::ui
