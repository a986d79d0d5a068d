#pragma once

#include <QObject>

namespace movra {
class IDevice;
class Stage;
} // namespace movra

namespace movra::core {

class PreSceneClose;
class SceneLoader;

/// A soft restart and the window's close button end the open scene too, so they ask its close interceptors first.
class ExitGuard : public QObject
{
public:
    ExitGuard(PreSceneClose& preSceneClose, SceneLoader& sceneLoader, Stage& stage, IDevice& device);

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    PreSceneClose& _preSceneClose;
    IDevice& _device;
};

} // namespace movra::core
