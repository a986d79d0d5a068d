/*
 * Reads the colour overrides of single components from the brand's packed record on first use, and
 * finds them by id with a linear search.
 */
#include "core/brand/ColorOverridesConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

ColorOverridesConfig Read(const Json& json)
{
    ColorOverridesConfig config;
    for (const Json& item : Field<std::vector<Json>>(json, "overrides")) {
        // Only the colour is read with a fallback; it is the same white that Override starts with.
        config.overrides.append({Field<int>(item, "Id"), Field<ColorType>(item, "NewType"),
                                 QColor(Field<QString>(item, "NewColor", "#FFFFFF")),
                                 Field<QString>(item, "Description")});
    }
    return config;
}

} // namespace

const ColorOverridesConfig& ColorOverridesConfig::GetInstance()
{
    static const ColorOverridesConfig instance = Read(LoadBrandRecord("ColorOverridesConfig"));
    return instance;
}

const Override* ColorOverridesConfig::GetOverriddenColor(int id) const
{
    const auto found = std::ranges::find(overrides, id, &Override::Id);
    // The pointer leads into the list itself, so it holds only until the list changes.
    return found == overrides.end() ? nullptr : &*found;
}

} // namespace movra::core
