#pragma once

#include <QObject>

#include <atomic>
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
    void SetCovered(bool isCovered);
    /// Whether a picture of the world has reached the screen since the view was last uncovered. While frames are
    /// stepped by hand nothing is drawn unasked, so it counts as drawn.
    bool IsPictureShown() const;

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
    /// The first picture after uncovering: awaited, handed to the renderer, taken by it (on its thread), shown.
    enum class Picture { Awaited, Sent, Taken, Shown };
    std::atomic<Picture> _picture = Picture::Shown;
};

} // namespace movra
