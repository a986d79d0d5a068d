#pragma once

#include <QObject>

#include <functional>

namespace movra {
class IDevice;
class Stage;
} // namespace movra
namespace movra::core {
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::slides {

class SlidesFilesUI;

/// Asks about unsaved changes on every way out of the slides scene: another scene, a restart, the window's close
/// button. It asks each time, until the scene is gone.
class UnsavedChangesGuard : public QObject
{
public:
    UnsavedChangesGuard(SlidesFilesUI& files, core::PreSceneClose& preSceneClose, core::SceneLoader& sceneLoader,
                        Stage& stage, IDevice& device);

    void Engage();
    void Dispose();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Enqueue();
    void Ask(std::function<void()> leave);
    void ContinueLeaving();

    SlidesFilesUI& _files;
    core::PreSceneClose& _preSceneClose;
    core::SceneLoader& _sceneLoader;
    Stage& _stage;
    IDevice& _device;
};

} // namespace movra::slides
