#pragma once

#include "platform/render/MaterialMirror.h"
#include "platform/render/MeshGeometry.h"

namespace movra {

class Renderer;

/// What the renderers of a view share.
struct DrawResources
{
    DrawScene& scene;
    TexturePool textures{};
    SharedPool<const Material*, MaterialMirror> materials{};
    SharedPool<const Mesh*, MeshGeometry> geometries{};
};

/// Keeps a Qt Quick 3D model like a renderer of the world. Models lie flat in their scene, each with its world
/// placement.
class RendererMirror
{
public:
    explicit RendererMirror(DrawResources& resources);
    ~RendererMirror();

    void Sync(const Renderer& renderer);

    /// Like Sync, for a renderer whose node alone has moved since the last.
    void Move(const Renderer& renderer);

    /// Asks the processor for what Move reads, so that a loop over many can fetch some ahead: first the mirror, then,
    /// once that has arrived, its model.
    void Prefetch() const;
    void PrefetchModel() const;

    /// To be called when a material has got a new object.
    void SendMaterials();

    /// Adds or removes the marks that the outline is drawn from; see shaders/Outline.frag.
    void SetOutlined(bool outlined);

    bool IsShown() const { return _shown; }
    const Bounds& WorldBounds() const { return _bounds; }

private:
    /// A world matrix as Qt takes it, and the shear or mirroring that is left over.
    struct Placement
    {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        std::optional<Mat4> distortion;
    };

    static std::optional<Placement> Decompose(const Mat4& matrix);

    void SyncGeometry(const MeshPtr& mesh, const std::optional<Mat4>& distortion, bool bends);
    void SyncMaterials(const std::vector<MaterialPtr>& materials);
    void SyncPlacement(const Placement& placement);
    void Show(bool shown);

    // What Move reads comes first, side by side up to the scale, which is as far as Prefetch asks for: moving parts
    // come to it with little of them in the caches.
    DrawObject _model;
    bool _shown = false;
    bool _ownsGeometry = false;
    Bounds _localBounds;
    Bounds _bounds;
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    std::optional<Mat4> _distortion;
    DrawResources& _resources;
    MeshPtr _mesh;
    std::vector<MaterialPtr> _sources;
    std::vector<std::shared_ptr<MaterialMirror>> _materials;
    std::shared_ptr<MeshGeometry> _geometry;
    DrawObject _marks;
};

} // namespace movra
