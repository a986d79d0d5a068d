#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

namespace movra::core {
class Console;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {

class WindowFactory;

/// Offers a restart when the log reports that an input device has failed.
class AppRestarter : public QObject
{
public:
    AppRestarter(core::SceneLoader& sceneLoader, WindowFactory& windowFactory, core::Console& console);

    void AttachListenerToInputDeviceError();
    void RestartApp();

private:
    Task<> Ask();

    core::SceneLoader& _sceneLoader;
    WindowFactory& _windowFactory;
    core::Console& _console;
    bool _busy = false;
};

} // namespace movra::ui
