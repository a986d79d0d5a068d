/*
 * Turns the scale that the setter asks for into a delayed call on the display. A request passes
 * from the setter's signal to OnScaleChange, which drops it while the feature is off or the scale
 * is unchanged, and then to OnScaleChangeForced, which numbers it and starts the wait. When a wait
 * ends, its scale is applied only if no newer request has come. The lower scale is worked out
 * once, in the constructor.
 */
#include "core/settings/DynamicResolutionSettings.h"

#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ResolutionsGenerator.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDisplay.h"
#include "platform/system/IPreferences.h"

#include <cmath>

namespace movra::core {

namespace {

constexpr auto DYNAMIC_RESOLUTION_ENABLED_KEY = "dynamic_resolution_enabled";
constexpr double MIN_SCREEN_RESOLUTION_HEIGHT = 720;
constexpr float DEFAULT_MIN_RENDER_SCALE = 0.5f;
/// Keeps a drag that pauses for a moment from switching the scale back and forth.
constexpr std::chrono::milliseconds CHANGE_DELAY{100};

float MinRenderScaleFor(const QList<Resolution>& resolutions)
{
    if (resolutions.isEmpty())
        return DEFAULT_MIN_RENDER_SCALE;
    // The scale that brings the last resolution's height down to 720, in hundredths: 2160 gives
    // 0.33 and 1440 gives 0.5, while 1080 gives 0.67, which the cap lowers to 0.5.
    const double scale = std::nearbyint(MIN_SCREEN_RESOLUTION_HEIGHT / resolutions.last().height * 100) / 100;
    return std::min(float(scale), DEFAULT_MIN_RENDER_SCALE);
}

} // namespace

DynamicResolutionSettings::DynamicResolutionSettings(IPreferences& preferences, IDisplay& display,
                                                     SceneLoader& sceneLoader)
    : _preferences(preferences),
      _display(display),
      _minRenderScale(MinRenderScaleFor(ResolutionsGenerator::GetResolutions(display, preferences))),
      _resolutionSetter(_minRenderScale, MAX_RENDER_SCALE)
{
    connect(&_resolutionSetter, &DynamicResolutionSetter::OnScaleSetEvent, this,
            &DynamicResolutionSettings::OnScaleChange);
    // What moves in a scene that ends never reports its rest.
    connect(&sceneLoader, &SceneLoader::OnSceneStartLoad, this, &DynamicResolutionSettings::ResetSetters);
    EnableDynamicResolution(preferences.GetInt(DYNAMIC_RESOLUTION_ENABLED_KEY) > 0);
}

void DynamicResolutionSettings::EnableDynamicResolution(bool value)
{
    // Forced, since OnScaleChange passes nothing on while the feature is off, as it is when the
    // constructor calls this.
    if (!value)
        OnScaleChangeForced(MAX_RENDER_SCALE);
    _isEnabled = value;
    _resolutionSetter.UpdateResolution();
    _preferences.SetInt(DYNAMIC_RESOLUTION_ENABLED_KEY, value);
}

void DynamicResolutionSettings::OnScaleChange(float scale)
{
    if (_isEnabled && scale != _currentRenderScale)
        OnScaleChangeForced(scale);
}

void DynamicResolutionSettings::OnScaleChangeForced(float scale)
{
    _currentRenderScale = scale;
    Spawn(this, ApplyUnlessReplaced(++_lastRequest));
}

Task<> DynamicResolutionSettings::ApplyUnlessReplaced(int request)
{
    co_await Delay(CHANGE_DELAY);
    // A newer request has raised the number, and its own wait will apply the scale.
    if (request != _lastRequest)
        co_return;
    _display.SetRenderScale(std::clamp(_currentRenderScale, _minRenderScale, MAX_RENDER_SCALE));
    Log::Print(_currentRenderScale == MAX_RENDER_SCALE ? "MAX SCALE" : "MIN SCALE");
}

} // namespace movra::core
