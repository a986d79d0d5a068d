#pragma once

#include "platform/render/PictureTexture.h"
#include "platform/world/Light.h"

namespace movra {

class Camera;
class World;

/// Keeps the lights, the studio light and the background of a view like the world's.
class LightingMirror
{
public:
    explicit LightingMirror(DrawScene& scene);

    void Sync(const World& world, const Camera& camera);

private:
    struct DrawnLight
    {
        LightKind kind = LightKind::Directional;
        DrawObject object;
    };

    void SyncLights(const std::vector<Light*>& lights);
    void SyncStudio(const Rgba& ambient);
    void SyncBackground(const QImage& picture, bool isSky);

    DrawScene& _scene;
    std::vector<DrawnLight> _lights;
    std::optional<Rgba> _ambient;
    QQuick3DTextureData _studio;
    std::pair<qint64, bool> _backgroundKey{0, false};
    std::unique_ptr<PictureTexture> _backgroundTexture;
    DrawObject _background;
};

} // namespace movra
