/*
 * Lists the window sizes that a display can take, in its own aspect ratio and from lowest to
 * highest. Fixed heights are kept if they fit both the stored height limit and the free area; if
 * none does, one smaller size is worked out. The list is empty when the display reports no size or
 * nothing above zero fits.
 */
#include "core/settings/ResolutionsGenerator.h"

#include "platform/system/IDisplay.h"
#include "platform/system/IPreferences.h"

#include <cmath>

namespace movra::core {

namespace {

constexpr auto MAX_SCREEN_HEIGHT_KEY = "MAX_SCREEN_HEIGHT";
// Must stay ascending, as MinRenderScaleFor takes the last resolution for the tallest.
constexpr int HEIGHTS[] = {720, 1080, 1440, 2160};

} // namespace

QList<Resolution> ResolutionsGenerator::GetResolutions(const IDisplay& display, IPreferences& preferences)
{
    const QSize native = display.NativeSize();
    if (native.isEmpty())
        return {};
    // Recorded once and then kept, so a later change of the native size leaves the limit as it
    // was.
    if (!preferences.HasKey(MAX_SCREEN_HEIGHT_KEY))
        preferences.SetInt(MAX_SCREEN_HEIGHT_KEY, native.height());
    const int maxHeight = preferences.GetInt(MAX_SCREEN_HEIGHT_KEY);
    const QSize free = display.AvailableSize();

    const float aspectRatio = float(native.width()) / float(native.height());
    QList<Resolution> resolutions;
    for (const int height : HEIGHTS) {
        // The cast drops the fraction: on a 1366x768 display, a height of 720 gives 1280.6, so
        // 1280.
        const Resolution resolution{int(aspectRatio * float(height)), height};
        if (height <= maxHeight && resolution.width <= free.width() && height <= free.height())
            resolutions.append(resolution);
    }
    // A screen too small for the lowest step gets the largest window that fits on it.
    if (resolutions.isEmpty()) {
        // For a 1024x600 display with 1024x560 free, the height is the least of 600, 560 and 600,
        // and 560 then gives a width of 956.
        const int height = std::min({maxHeight, free.height(), int(std::lround(float(free.width()) / aspectRatio))});
        const int width = std::min(free.width(), int(std::lround(aspectRatio * float(height))));
        if (height > 0 && width > 0)
            resolutions.append({width, height});
    }
    return resolutions;
}

} // namespace movra::core
