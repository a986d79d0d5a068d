/*
 * Works out the colour of an interface component from the brand's palette, where an override for
 * the component's id goes before its type. The shared instance is built on first use from the
 * packed record and a copy of the override list. GetColor relies on two finer lookups that throw
 * for a variation the type lacks, and turns that error into a log line and black.
 */
#include "core/brand/ColorConfig.h"

#include "core/brand/BrandRecord.h"
#include "core/log/Log.h"

namespace movra::core {

namespace {

ColorConfig::Palette ReadPalette(const Json& json)
{
    // ColorType::None has no list here, so looking it up finds no palette entry and gives black
    // without a log line, unless SetColors adds one.
    constexpr std::pair<ColorType, const char*> LISTS[] = {
        {ColorType::View, "view"},
        {ColorType::Tool, "tool"},
        {ColorType::Icon, "icon"},
        {ColorType::Text, "text"},
        {ColorType::Interactive, "interactive"},
        {ColorType::Positive, "positive"},
        {ColorType::Negative, "negative"},
    };
    ColorConfig::Palette palette;
    for (const auto& [type, key] : LISTS) {
        QList<QColor>& variations = palette[type];
        for (const QString& color : Field<QStringList>(json, key))
            variations.append(QColor(color));
    }
    return palette;
}

} // namespace

ColorConfig& ColorConfig::GetInstance()
{
    static ColorConfig instance(ReadPalette(LoadBrandRecord("ColorConfig")), ColorOverridesConfig::GetInstance());
    return instance;
}

ColorConfig::ColorConfig(Palette palette, ColorOverridesConfig overrides)
    : _palette(std::move(palette)), _overrides(std::move(overrides))
{}

QColor ColorConfig::GetColor(ColorType type, int variation, int id) const
{
    try {
        // An override that names another type keeps the variation asked for: if id 7 is overridden
        // with Tool, GetColor(Text, 1, 7) gives variation 1 of Tool.
        const std::optional<QColor> overridden = id == NO_ID ? std::nullopt : GetOverriddenColor(id, variation);
        return overridden ? *overridden : GetColorFromType(type, variation);
    } catch (const Error& error) {
        Log::PrintError(error.Message());
        return Qt::black;
    }
}

std::optional<QColor> ColorConfig::GetOverriddenColor(int id, int variation) const
{
    const Override* found = _overrides.GetOverriddenColor(id);
    if (!found)
        return std::nullopt;
    return found->NewType == ColorType::None ? found->NewColor : GetColorFromType(found->NewType, variation);
}

QColor ColorConfig::GetColorFromType(ColorType type, int variation) const
{
    const auto list = _palette.find(type);
    if (list == _palette.end())
        return Qt::black;
    // With three variations 0 to 2 pass and 3 throws; an empty list throws for every variation,
    // unlike a type that has no list.
    if (variation < 0 || variation >= list->second.size())
        throw Error(QString("The brand's colour type %1 has no variation %2").arg(int(type)).arg(variation));
    return list->second[variation];
}

void ColorConfig::SetColors(ColorType type, const QList<QColor>& variations)
{
    // Stored before the signal, so that connected slots already read the new colours.
    _palette[type] = variations;
    emit OnColorChange();
}

} // namespace movra::core
