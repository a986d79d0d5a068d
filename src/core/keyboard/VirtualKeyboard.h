#pragma once

#include "core/keyboard/WindowsShell.h"

#include <QRectF>

namespace movra::core {

/// Starts, stops and places the two system keyboards of Windows: the touch keyboard and the older on-screen keyboard.
class VirtualKeyboard
{
public:
    explicit VirtualKeyboard(IWindowsShell& shell) : _shell(shell) {}

    void ShowTouchKeyboard();
    void HideTouchKeyboard();

    /// Starts it unless it is running; a failure is logged.
    void ShowOnScreenKeyboard();
    void HideOnScreenKeyboard();
    /// Stores the rectangle where the keyboard reads it when it starts.
    void RepositionOnScreenKeyboard(const QRectF& rect);

private:
    bool IsOnScreenKeyboardRunning() const
    {
        return _onScreenKeyboardProcess && !_onScreenKeyboardProcess->HasExited();
    }

    IWindowsShell& _shell;
    std::unique_ptr<IProcess> _onScreenKeyboardProcess;
};

} // namespace movra::core
