/*
 * Updates a world's mirror at the end of each frame while the loop runs, and builds that mirror
 * once the world has a camera. Alongside, it follows the picture awaited after uncovering through
 * the states Sent, Taken and Shown, so that callers can ask whether it has reached the window.
 */
#include "platform/render/WorldView.h"

#include "platform/render/WorldMirror.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDisplay.h"
#include "platform/world/World.h"

#include <QQuickWindow>

namespace movra {

WorldView::WorldView(World& world, Stage& stage, IDisplay& display) : _world(world), _stage(stage), _display(display)
{
    const auto sendSize = [this] { _world.SetScreenSize({_stage.Backdrop()->width(), _stage.Backdrop()->height()}); };
    sendSize();
    connect(&stage, &Stage::Resized, this, sendSize);
    connect(&stage, &Stage::AboutToGrab, this, &WorldView::Sync);
    connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, [this] {
        if (FrameLoop::Instance().IsRunning())
            Update(_isCovered);
    });
    // Steps on only from the expected state, so the swap of an older frame does not count as the
    // new picture. With a threaded render loop both signals come from the render thread, hence the
    // direct connections and the atomic exchange.
    const auto advance = [this](Picture from, Picture to) { _picture.compare_exchange_strong(from, to); };
    connect(
        &stage.Window(), &QQuickWindow::afterSynchronizing, this, [advance] { advance(Picture::Sent, Picture::Taken); },
        Qt::DirectConnection);
    connect(
        &stage.Window(), &QQuickWindow::frameSwapped, this, [advance] { advance(Picture::Taken, Picture::Shown); },
        Qt::DirectConnection);
}

void WorldView::SetCovered(bool isCovered)
{
    // Only the change from covered to uncovered starts a new wait.
    if (std::exchange(_isCovered, isCovered) && !isCovered)
        _picture = Picture::Awaited;
}

bool WorldView::IsPictureShown() const
{
    return !FrameLoop::Instance().IsRunning() || _picture == Picture::Shown;
}

WorldView::~WorldView() = default;

bool WorldView::IsCatchingUp() const
{
    return FrameLoop::Instance().IsRunning() && _world.MainCamera() && (!_mirror || _mirror->HasBacklog());
}

void WorldView::Release()
{
    _mirror.reset();
}

void WorldView::Update(bool isCovered)
{
    // Loading Qt Quick 3D waits for the first camera, so that it does not delay the start.
    if (!_mirror && _world.MainCamera())
        _mirror = std::make_unique<WorldMirror>(_world, _stage.Engine(), *_stage.Backdrop());
    if (!_mirror)
        return;
    _mirror->Viewport().setProperty("renderScale", _display.EffectiveRenderScale());
    _mirror->Viewport().setProperty("highQuality", _display.QualityLevel() == IDisplay::HIGH_QUALITY);
    _mirror->Sync(isCovered);
    if (!isCovered) {
        Picture awaited = Picture::Awaited;
        // Marked after Sync, so that the next synchronizing carries the update; a later state
        // stays as it is.
        _picture.compare_exchange_strong(awaited, Picture::Sent);
    }
}

} // namespace movra
