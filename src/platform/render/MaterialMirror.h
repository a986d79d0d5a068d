#pragma once

#include "platform/render/PictureTexture.h"
#include "platform/render/SharedPool.h"
#include "platform/world/Material.h"

namespace movra {

using TexturePool = SharedPool<std::pair<qint64, bool>, PictureTexture>;

/// Keeps a Qt Quick 3D material like a material of the world.
class MaterialMirror
{
public:
    MaterialMirror(DrawScene& scene, TexturePool& textures, MaterialPtr material);

    QQuick3DObject* Object() const { return _object.get(); }

    /// Sends what changed. True when that took a new Object, which its users must be given.
    bool Sync();

private:
    DrawScene& _scene;
    TexturePool& _texturePool;
    MaterialPtr _material;
    std::optional<Material> _sent;
    QString _templateName;
    std::vector<std::shared_ptr<PictureTexture>> _textures;
    DrawObject _object;
};

} // namespace movra
