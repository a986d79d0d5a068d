#pragma once

#include "platform/timeline/Track.h"
#include "platform/world/Light.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialAnimations.h"
#include "platform/world/Mesh.h"

#include <QStringList>

namespace movra {

/// A mesh and, for each of its sub-meshes, an index into ModelData::materials.
struct ModelMesh
{
    MeshPtr mesh;
    std::vector<size_t> materials;
};

struct ModelBone
{
    size_t node = 0;
    Mat4 inverseBind{1};
};

struct ModelNode
{
    QString name;
    std::vector<size_t> children;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    bool active = true;
    std::optional<size_t> mesh;
    std::optional<size_t> skin;
    std::optional<LightSettings> light;
    bool hasCamera = false;
    bool hasMeshCollider = false;
    std::vector<Bounds> boxColliders;
    std::optional<Bounds> cameraBounds;
    std::vector<MaterialAnimation> materialAnimations;
};

/// A model or location as read from its file: checked, in the world's axes, and free of any thread.
struct ModelData
{
    QString sceneName;
    std::vector<ModelNode> nodes; ///< In file order; those that `roots` does not lead to are not instantiated.
    std::vector<size_t> roots;
    std::vector<ModelMesh> meshes;
    std::vector<Material> materials;
    std::vector<std::vector<ModelBone>> skins;
    std::vector<TrackPtr> tracks;
    std::optional<LegacyClip> legacyClip;
    bool playOnStart = false;
    std::optional<EnvironmentSettings> environment;
    /// What the file holds that is left out or drawn otherwise than it asks, one sentence each.
    QStringList warnings;
};

using ModelPtr = std::shared_ptr<const ModelData>;

} // namespace movra
