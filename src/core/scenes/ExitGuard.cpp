#include "core/scenes/ExitGuard.h"

#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDevice.h"

#include <QQuickWindow>

namespace movra::core {

ExitGuard::ExitGuard(PreSceneClose& preSceneClose, SceneLoader& sceneLoader, Stage& stage, IDevice& device)
    : _preSceneClose(preSceneClose), _device(device)
{
    sceneLoader.SetReloadGuard(std::bind_front(&PreSceneClose::Leave, &preSceneClose));
    stage.Window().installEventFilter(this);
}

bool ExitGuard::eventFilter(QObject* window, QEvent* event)
{
    if (event->type() != QEvent::Close || !_preSceneClose.DoesHavePreCloseEvents())
        return false;
    event->ignore();
    const auto quit = [this, window] {
        // Quitting closes the window once more.
        window->removeEventFilter(this);
        _device.Quit();
    };
    // An interceptor with nothing to ask lets go at once, and a window cannot be closed from within its close event.
    _preSceneClose.Leave([this, quit] { QMetaObject::invokeMethod(this, quit, Qt::QueuedConnection); });
    return true;
}

} // namespace movra::core
