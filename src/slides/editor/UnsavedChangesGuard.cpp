#include "slides/editor/UnsavedChangesGuard.h"

#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDevice.h"
#include "slides/files/SlidesFilesUI.h"

#include <QQuickWindow>

namespace movra::slides {

UnsavedChangesGuard::UnsavedChangesGuard(SlidesFilesUI& files, core::PreSceneClose& preSceneClose,
                                         core::SceneLoader& sceneLoader, Stage& stage, IDevice& device)
    : _files(files), _preSceneClose(preSceneClose), _sceneLoader(sceneLoader), _stage(stage), _device(device)
{}

void UnsavedChangesGuard::Engage()
{
    Enqueue();
    _sceneLoader.SetReloadGuard([this](std::function<void()> reload) { Ask(std::move(reload)); });
    _stage.Window().installEventFilter(this);
}

void UnsavedChangesGuard::Dispose()
{
    _preSceneClose.Remove(this);
    _sceneLoader.SetReloadGuard({});
    _stage.Window().removeEventFilter(this);
}

void UnsavedChangesGuard::Enqueue()
{
    _preSceneClose.Enqueue(this, [this] {
        // Asking last means asking once.
        const bool areOthersWaiting = _preSceneClose.DoesHavePreCloseEvents();
        Enqueue();
        if (areOthersWaiting)
            _preSceneClose.CallTopEvent();
        else
            Ask([this] { ContinueLeaving(); });
    });
}

void UnsavedChangesGuard::Ask(std::function<void()> leave)
{
    _files.CheckPresentationHasUnsavedChanges([guard = QPointer(this), leave = std::move(leave)] {
        if (guard)
            leave();
    });
}

void UnsavedChangesGuard::ContinueLeaving()
{
    _preSceneClose.Remove(this);
    // Leaving may yet fail.
    const auto stayOnGuard = qScopeGuard([this] { Enqueue(); });
    _preSceneClose.ContinueLeaving();
}

bool UnsavedChangesGuard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Close || !_files.HasUnsavedChanges())
        return false;
    event->ignore();
    Ask([this] {
        Dispose();
        _device.Quit();
    });
    return true;
}

} // namespace movra::slides
