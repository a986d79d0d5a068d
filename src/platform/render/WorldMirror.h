#pragma once

#include "platform/render/LightingMirror.h"
#include "platform/render/LineBatch.h"
#include "platform/render/RendererMirror.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSet>

#include <optional>
#include <unordered_set>

namespace movra {

/// Mirrors the world into a Qt Quick 3D scene, sending only what changed, so that a still world draws no frames.
class WorldMirror final : public QObject
{
public:
    WorldMirror(World& world, QQmlEngine& engine, QQuickItem& parent);

    QQuickItem& Viewport() const { return _scene.Viewport(); }

    /// A view that is covered draws nothing, and takes in only as many new renderers as a frame has time for.
    void Sync(bool isCovered);

    /// The last Sync left renderers for later, or had no camera.
    bool HasBacklog() const { return _hasBacklog; }

private:
    void Forget(Renderer* renderer);
    void SyncRenderers(QDeadlineTimer deadline, const Camera& camera);
    void SyncMoved(const Camera& camera);
    /// Whether the clip planes as they are take in the renderer, hidden ones always.
    bool FitsDepthRange(const RendererMirror& mirror, const Camera& camera) const;
    void SyncMaterials();
    void SyncCamera(const Camera& camera, bool isCovered);
    void SyncDepthRange(const Camera& camera);
    void SyncOutlines(const Camera& camera);

    World& _world;
    DrawScene _scene;
    DrawResources _resources;
    LightingMirror _lighting;
    LineBatch _lines;
    // A moving part is looked up in each frame, with little of it in the processor's caches after a drawn frame. Qt's
    // hash keeps its entries side by side, where the standard one has a node of its own for each. It copies values
    // when it is shared, so the mirrors are held by pointer.
    QHash<Renderer*, std::shared_ptr<RendererMirror>> _mirrors;
    /// Renderers to send whole.
    QSet<Renderer*> _changed;
    /// Renderers of which only the placement has changed, perhaps twice, or ended since: only those that have a
    /// mirror are looked at. A list, as this is what a frame of moving parts adds to.
    std::vector<Renderer*> _moved;
    /// Those of them that have a mirror, with it; kept for its room.
    std::vector<std::pair<const Renderer*, RendererMirror*>> _moving;
    std::unordered_set<Renderer*> _skinned;
    std::unordered_set<Renderer*> _outlined;
    Mat4 _cameraPlacement{0};
    /// The depths of the clip planes; none while they are not set for a shown renderer.
    std::optional<std::pair<double, double>> _depthRange;
    bool _depthRangeStale = true;
    bool _hasBacklog = true;
};

} // namespace movra
