#pragma once

#include "platform/render/LightingMirror.h"
#include "platform/render/LineBatch.h"
#include "platform/render/RendererMirror.h"

#include <unordered_map>
#include <unordered_set>

namespace movra {

/// Mirrors the world into a Qt Quick 3D scene, sending only what changed, so that a still world draws no frames.
class WorldMirror final : public QObject
{
public:
    WorldMirror(World& world, QQmlEngine& engine, QQuickItem& parent);

    QQuickItem& Viewport() const { return _scene.Viewport(); }

    void Sync();

private:
    void Forget(Renderer* renderer);
    void SyncRenderers();
    void SyncMaterials();
    void SyncCamera(const Camera& camera);
    void SyncDepthRange(const Camera& camera);
    void SyncOutlines(const Camera& camera);

    World& _world;
    DrawScene _scene;
    DrawResources _resources;
    LightingMirror _lighting;
    LineBatch _lines;
    std::unordered_map<Renderer*, RendererMirror> _mirrors;
    std::unordered_set<Renderer*> _changed;
    std::unordered_set<Renderer*> _skinned;
    std::unordered_set<Renderer*> _outlined;
    Mat4 _cameraPlacement{0};
    bool _depthRangeStale = true;
};

} // namespace movra
