#pragma once

#include <QObject>

#include <memory>

namespace movra {

class IDisplay;
class Stage;
class World;
class WorldMirror;

/// Shows the world's main camera in the stage's backdrop, at the display's quality and render scale.
/// While the frame loop is stepped by hand, only a grab of the stage brings the picture up to date.
class WorldView final : public QObject
{
public:
    WorldView(World& world, Stage& stage, IDisplay& display);
    ~WorldView() override;

    /// Hands the world's changes to the renderer.
    void Sync() { Update(false); }

    /// Behind a window that fills the screen nothing is drawn, and a large model reaches the renderer a piece each
    /// frame, so that the window stays alive.
    void SetCovered(bool isCovered) { _isCovered = isCovered; }

    /// Pieces are still to come in the next frames.
    bool IsCatchingUp() const;

    /// Drops the Qt Quick 3D view, for a time in which nothing 3D is drawn; the next frame with a camera makes a new
    /// one, which compiles its pipelines again. Qt Quick 3D 6.4 keeps shader resource bindings for every set of buffer
    /// addresses that a view has drawn with, and frees them only with the last view of the window.
    void Release();

private:
    void Update(bool isCovered);

    World& _world;
    Stage& _stage;
    IDisplay& _display;
    std::unique_ptr<WorldMirror> _mirror;
    bool _isCovered = false;
};

} // namespace movra
