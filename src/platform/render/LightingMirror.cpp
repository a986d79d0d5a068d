/*
 * Carries a world's lights, ambient light and background over to the drawn scene. Sync sends the
 * lights anew on every call, while the studio light and the background are rebuilt only when they
 * differ from what was remembered. Drawn lights are matched to the world's by their place in the
 * list, not by identity.
 */
#include "platform/render/LightingMirror.h"

#include "platform/render/DrawSpace.h"
#include "platform/render/StudioLight.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

#include <QQuickItem>

#include <glm/gtc/color_space.hpp>

namespace movra {

namespace {

constexpr size_t MOST_LIGHTS = 15;

const char* TemplateOf(LightKind kind)
{
    if (kind == LightKind::Directional)
        return "DrawnDirectionalLight";
    return kind == LightKind::Point ? "DrawnPointLight" : "DrawnSpotLight";
}

void SendLight(const Light& light, QObject& drawn)
{
    const LightSettings& settings = light.settings;
    // The world's colours are linear and QColor's are sRGB: 0.5 becomes about 0.74.
    const Rgba color = glm::convertLinearToSRGB(settings.color);
    drawn.setProperty("position", ToDrawSpace(light.GetNode()->Position()));
    drawn.setProperty("rotation", ToDrawSpace(light.GetNode()->Rotation()));
    drawn.setProperty("color", QColor::fromRgbF(color.r, color.g, color.b));
    drawn.setProperty("intensity", settings.intensity);
    // The settings measure from the axis to the edge, Qt across the whole cone: 20 becomes 40.
    if (settings.kind == LightKind::Spot) {
        drawn.setProperty("coneAngle", 2 * settings.outerAngle);
        drawn.setProperty("innerConeAngle", 2 * settings.innerAngle);
    }
}

} // namespace

LightingMirror::LightingMirror(DrawScene& scene) : _scene(scene) {}

void LightingMirror::Sync(const World& world, const Camera& camera)
{
    const auto environments = world.Live<Environment>();
    // The last live environment wins; without one the defaults apply.
    const EnvironmentSettings environment =
        environments.empty() ? EnvironmentSettings() : environments.back()->settings;
    SyncLights(world.Live<Light>());
    SyncStudio(environment.ambient);

    // The camera's own picture goes before the sky. With neither, a null picture is passed on and
    // the clear colour remains.
    const bool isSky = camera.backgroundPicture.isNull() && camera.clearsToSky;
    SyncBackground(isSky ? environment.sky : camera.backgroundPicture, isSky);
    _scene.Viewport().setProperty("clearColor", QColor(camera.backgroundColor.rgb()));
}

void LightingMirror::SyncLights(const std::vector<Light*>& lights)
{
    // Lights past MOST_LIGHTS are not drawn. New slots start without an object, which the loop
    // then creates.
    _lights.resize(std::min(lights.size(), MOST_LIGHTS));
    for (size_t i = 0; i < _lights.size(); ++i) {
        const LightKind kind = lights[i]->settings.kind;
        if (!_lights[i].object || _lights[i].kind != kind)
            _lights[i] = {kind, _scene.Create(TemplateOf(kind))};
        SendLight(*lights[i], *_lights[i].object);
    }
}

void LightingMirror::SyncStudio(const Rgba& ambient)
{
    // _ambient is empty at first, so the first call paints whatever the colour.
    if (std::exchange(_ambient, ambient) == ambient)
        return;
    SetPixels(_studio, PaintStudioLight(ambient));
    _scene.Studio().setProperty("textureData", QVariant::fromValue(&_studio));
}

void LightingMirror::SyncBackground(const QImage& picture, bool isSky)
{
    // The remembered key starts as that of a null flat picture, so a view without a background
    // stops here.
    const std::pair key(picture.cacheKey(), isSky);
    if (std::exchange(_backgroundKey, key) == key)
        return;
    // The background goes before the texture that it uses.
    _background.reset();
    _backgroundTexture.reset();
    if (picture.isNull())
        return;
    _backgroundTexture = std::make_unique<PictureTexture>(
        _scene, picture, isSky ? PictureTexture::Use::Panorama : PictureTexture::Use::Flat);
    _background = _scene.Create("DrawnBackground", {{"texture", _backgroundTexture->Texture()},
                                                    {"isSky", isSky},
                                                    {"aspect", double(picture.width()) / picture.height()}});
}

} // namespace movra
