#pragma once

#include "ui/toggles/ToggleReaction.h"
#include "ui/windows/WindowFactory.h"

#include <functional>
#include <map>

namespace movra::core {
class ILocalSettings;
}

namespace movra::ui {

class ToggledWindows;

/// Keeps a window open while its toggle is on, and switches the toggle off when the window closes.
class ToggleWindow : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ToggleReaction)
    Q_PROPERTY(WindowType windowType MEMBER _windowType)

public:
    enum WindowType { Settings, Bugreport };
    Q_ENUM(WindowType)

    void Inject(ToggledWindows& windows, core::ILocalSettings& localSettings);

protected:
    void Toggled(bool isOn) override;

private:
    WindowType _windowType = Settings;
    ToggledWindows* _windows = nullptr;
    core::ILocalSettings* _localSettings = nullptr;
    QPointer<IWindow> _window;
};

/// The windows that a `ToggleWindow` can open. A later folder registers the one that it owns.
class ToggledWindows
{
public:
    using Creator = std::function<IWindow*(WindowFactory&)>;

    explicit ToggledWindows(WindowFactory& windowFactory);

    void Register(ToggleWindow::WindowType type, Creator create) { _creators[type] = std::move(create); }
    /// Throws for a type that nobody has registered.
    IWindow* Create(ToggleWindow::WindowType type) const;

private:
    WindowFactory& _windowFactory;
    std::map<ToggleWindow::WindowType, Creator> _creators;
};

} // namespace movra::ui
