#pragma once

#include "core/brand/ColorType.h"

#include <QColor>
#include <QList>

namespace movra::core {

/// Gives a component another type of colour or, with the type None, a colour of its own.
struct Override
{
    int Id = 0;
    ColorType NewType = ColorType::None;
    QColor NewColor = Qt::white;
    QString Description;
};

/// The colours of single components, by their id.
struct ColorOverridesConfig
{
    static const ColorOverridesConfig& GetInstance();

    /// The first override with that id, or null.
    const Override* GetOverriddenColor(int id) const;

    QList<Override> overrides;
};

} // namespace movra::core
