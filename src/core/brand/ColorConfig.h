#pragma once

#include "core/brand/ColorOverridesConfig.h"

#include <map>
#include <optional>

namespace movra::core {

/// The brand's colours: for each type a list of variations.
class ColorConfig : public QObject
{
    Q_OBJECT

public:
    using ColorType = core::ColorType;
    using Palette = std::map<ColorType, QList<QColor>>;

    static constexpr int NO_ID = -1;

    static ColorConfig& GetInstance();

    ColorConfig(Palette palette, ColorOverridesConfig overrides);

    /// The colour of a component: its override, or that of its type. A failure is logged and gives black.
    QColor GetColor(ColorType type, int variation, int id = NO_ID) const;

    /// These throw Error for a variation that the type lacks.
    std::optional<QColor> GetOverriddenColor(int id, int variation) const;
    QColor GetColorFromType(ColorType type, int variation) const;

    /// For tools that edit a brand; the application itself never changes a colour.
    void SetColors(ColorType type, const QList<QColor>& variations);

signals:
    void OnColorChange();

private:
    Palette _palette;
    ColorOverridesConfig _overrides;
};

} // namespace movra::core
