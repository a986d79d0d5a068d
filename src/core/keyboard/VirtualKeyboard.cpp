#include "core/keyboard/VirtualKeyboard.h"

#include "core/log/Log.h"
#include "platform/runtime/Error.h"

namespace movra::core {

namespace {

constexpr unsigned SYSTEM_COMMAND = 274;
constexpr int CLOSE = 61536;

} // namespace

void VirtualKeyboard::ShowTouchKeyboard()
{
    _shell.ExternalCall(R"(C:\Program Files\Common Files\Microsoft Shared\ink\tabtip.exe)", {}, false);
}

void VirtualKeyboard::HideTouchKeyboard()
{
    if (const quintptr window = _shell.FindTopWindow("IPTip_Main_Window"))
        _shell.PostWindowMessage(window, SYSTEM_COMMAND, CLOSE, 0);
}

void VirtualKeyboard::ShowOnScreenKeyboard()
{
    try {
        if (!IsOnScreenKeyboardRunning())
            _onScreenKeyboardProcess = _shell.ExternalCall("OSK", {}, false);
    } catch (const Error& error) {
        Log::Print("Virtual keyboard (osk.exe) exception: " + error.Message());
    }
}

void VirtualKeyboard::HideOnScreenKeyboard()
{
    if (IsOnScreenKeyboardRunning())
        std::exchange(_onScreenKeyboardProcess, nullptr)->Kill();
}

void VirtualKeyboard::RepositionOnScreenKeyboard(const QRectF& rect)
{
    const auto store = [this](const char* name, double value) {
        _shell.ExternalCall(
            "REG", QString(R"(ADD HKCU\Software\Microsoft\Osk /v %1 /t REG_DWORD /d %2 /f)").arg(name).arg(int(value)),
            true);
    };
    store("WindowLeft", rect.x());
    store("WindowTop", rect.y());
    store("WindowWidth", rect.width());
    store("WindowHeight", rect.height());
}

} // namespace movra::core
