#pragma once

#include <QList>

namespace movra {
class IDisplay;
class IPreferences;
} // namespace movra

namespace movra::core {

/// A screen size in pixels. The refresh rate plays no part in comparing two.
struct Resolution
{
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution& other) const { return width == other.width && height == other.height; }
};

/// Builds the resolutions that the settings offer.
class ResolutionsGenerator
{
public:
    /// A ladder of heights at the display's aspect ratio, ascending, up to the height of the display that the
    /// application first started on, of the sizes that fit on the screen beside its panels.
    static QList<Resolution> GetResolutions(const IDisplay& display, IPreferences& preferences);
};

} // namespace movra::core
