#pragma once

#include <QObject>
#include <QPointer>

namespace movra {
class IDevice;
class Stage;
} // namespace movra

namespace movra::core {
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {

class WindowBase;
class WindowFactory;

/// Gives the close button and the Escape key one meaning in every scene, and knows whether there is a way back.
class GlobalButtons : public QObject
{
    Q_OBJECT

public:
    GlobalButtons(WindowFactory& windowFactory, core::SceneLoader& sceneLoader, core::PreSceneClose& preSceneClose,
                  IDevice& device, Stage& stage);

    /// Leaves the course, once its close interceptors have been asked; outside a course it asks whether to quit.
    void Close();
    void ShowAppQuitDialog();

    bool IsBackAvailable() const { return _isBackAvailable; }
    void SetBackAvailable(bool isAvailable);

    /// Watches the Escape key.
    void Tick();
    /// The close button is held down, and leaves as it is let go.
    void SetClosePressed(bool isPressed) { _isClosePressed = isPressed; }

signals:
    void BackAvailableChanged();
    void BackRequested();

private:
    bool IsPopupFocused() const;
    WindowBase* FocusedWindowClosedByEscape() const;

    WindowFactory& _windowFactory;
    core::SceneLoader& _sceneLoader;
    core::PreSceneClose& _preSceneClose;
    IDevice& _device;
    Stage& _stage;
    bool _isCloseDialogActive = false;
    bool _isBackAvailable = false;
    bool _wasPopupFocused = false;
    bool _isEscapeForPopup = false;
    bool _isEscapeForWindow = false;
    bool _isClosePressed = false;
    QPointer<WindowBase> _escapeWindow;
};

} // namespace movra::ui
