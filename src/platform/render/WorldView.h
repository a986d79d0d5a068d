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

private:
    void Update(bool isCovered);

    World& _world;
    Stage& _stage;
    IDisplay& _display;
    std::unique_ptr<WorldMirror> _mirror;
    bool _isCovered = false;
};

} // namespace movra
