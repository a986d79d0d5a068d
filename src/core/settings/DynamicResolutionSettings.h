#pragma once

#include "core/settings/DynamicResolutionSetter.h"
#include "platform/runtime/Task.h"

namespace movra {
class IDisplay;
class IPreferences;
} // namespace movra

namespace movra::core {

class SceneLoader;

/// Draws the 3D view coarser while something in it moves, so that motion stays fluid on weak devices.
class DynamicResolutionSettings : public QObject
{
public:
    static constexpr float MAX_RENDER_SCALE = 1;

    DynamicResolutionSettings(IPreferences& preferences, IDisplay& display, SceneLoader& sceneLoader);

    bool IsDynamicResolutionEnabled() const { return _isEnabled; }
    void EnableDynamicResolution(bool value);
    float MinRenderScale() const { return _minRenderScale; }

    DynamicResolutionSetter& Setter() { return _resolutionSetter; }
    void ResetSetters() { _resolutionSetter.Reset(); }

private:
    void OnScaleChange(float scale);
    void OnScaleChangeForced(float scale);
    Task<> ApplyUnlessReplaced(int request);

    IPreferences& _preferences;
    IDisplay& _display;
    float _minRenderScale;
    DynamicResolutionSetter _resolutionSetter;
    bool _isEnabled = false;
    float _currentRenderScale = 0;
    int _lastRequest = 0;
};

} // namespace movra::core
