#include "core/settings/ResolutionsGenerator.h"

#include "platform/system/IDisplay.h"
#include "platform/system/IPreferences.h"

namespace movra::core {

namespace {

constexpr auto MAX_SCREEN_HEIGHT_KEY = "MAX_SCREEN_HEIGHT";
constexpr int HEIGHTS[] = {720, 1080, 1440, 2160};

} // namespace

QList<Resolution> ResolutionsGenerator::GetResolutions(const IDisplay& display, IPreferences& preferences)
{
    const QSize native = display.NativeSize();
    if (native.isEmpty())
        return {};
    if (!preferences.HasKey(MAX_SCREEN_HEIGHT_KEY))
        preferences.SetInt(MAX_SCREEN_HEIGHT_KEY, native.height());

    const float aspectRatio = float(native.width()) / float(native.height());
    QList<Resolution> resolutions;
    for (const int height : HEIGHTS) {
        if (height <= preferences.GetInt(MAX_SCREEN_HEIGHT_KEY))
            resolutions.append({int(aspectRatio * float(height)), height});
    }
    return resolutions;
}

} // namespace movra::core
