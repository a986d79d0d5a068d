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
    void Sync();

private:
    World& _world;
    Stage& _stage;
    IDisplay& _display;
    std::unique_ptr<WorldMirror> _mirror;
};

} // namespace movra
