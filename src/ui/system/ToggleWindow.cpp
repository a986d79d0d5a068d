/*
 * Opens and closes a window as its toggle switches, creating it through a table of creators keyed
 * by window type. The link runs both ways, since closing the window switches the toggle off.
 */
#include "ui/system/ToggleWindow.h"

#include "core/settings/ILocalSettings.h"
#include "ui/system/BugReportWindow.h"

namespace movra::ui {

void ToggleWindow::Inject(ToggledWindows& windows, core::ILocalSettings& localSettings)
{
    _windows = &windows;
    _localSettings = &localSettings;
}

void ToggleWindow::Toggled(bool isOn)
{
    if (!isOn) {
        if (_window)
            _window->Close();
        return;
    }
    if (_windowType == Settings && !_localSettings->IsInit())
        return;
    // Clears the previous window, so a failed creation leaves no old pointer behind.
    _window = nullptr;
    // When creation fails the toggle goes back to off, so it does not claim an open window.
    if (Guarded([this] { _window = _windows->Create(_windowType); }))
        connect(_window, &IWindow::OnClose, this, [this] { Own().SetIsOn(false); });
    else
        Own().SetIsOn(false);
}

ToggledWindows::ToggledWindows(WindowFactory& windowFactory) : _windowFactory(windowFactory)
{
    Register(ToggleWindow::Bugreport, &CreateBugReport);
}

IWindow* ToggledWindows::Create(ToggleWindow::WindowType type) const
{
    const auto found = _creators.find(type);
    if (found == _creators.end())
        throw Error(QString("No window is registered for the window type %1").arg(type));
    return found->second(_windowFactory);
}

} // namespace movra::ui
