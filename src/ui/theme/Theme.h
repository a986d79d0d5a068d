#pragma once

#include "core/brand/ColorConfig.h"

#include <QColor>
#include <QObject>

namespace movra::ui {

/// The colours, type and measures of the interface. Colours come from the brand's records; measures are canvas units.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor card READ Card CONSTANT)
    Q_PROPERTY(QColor page READ Page CONSTANT)
    Q_PROPERTY(QColor border READ Border CONSTANT)
    Q_PROPERTY(QColor outline READ Outline CONSTANT)
    Q_PROPERTY(QColor hover READ Hover CONSTANT)
    Q_PROPERTY(QColor pressed READ Pressed CONSTANT)
    Q_PROPERTY(QColor scrim READ Scrim CONSTANT)
    Q_PROPERTY(QColor ink READ Ink CONSTANT)
    Q_PROPERTY(QColor muted READ Muted CONSTANT)
    Q_PROPERTY(QColor inverse READ Inverse CONSTANT)
    Q_PROPERTY(QColor interactive READ Interactive CONSTANT)
    Q_PROPERTY(QColor interactiveStrong READ InteractiveStrong CONSTANT)
    Q_PROPERTY(QColor interactiveSoft READ InteractiveSoft CONSTANT)
    Q_PROPERTY(QColor positive READ Positive CONSTANT)
    Q_PROPERTY(QColor positiveSoft READ PositiveSoft CONSTANT)
    Q_PROPERTY(QColor negative READ Negative CONSTANT)
    Q_PROPERTY(QColor negativeSoft READ NegativeSoft CONSTANT)
    Q_PROPERTY(QColor accent READ Accent CONSTANT)

    Q_PROPERTY(QString fontFamily MEMBER _fontFamily CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER _iconFamily CONSTANT)
    Q_PROPERTY(int fontSmall MEMBER _fontSmall CONSTANT)
    Q_PROPERTY(int fontBody MEMBER _fontBody CONSTANT)
    Q_PROPERTY(int fontHeading MEMBER _fontHeading CONSTANT)
    Q_PROPERTY(int fontTitle MEMBER _fontTitle CONSTANT)
    Q_PROPERTY(int iconSize MEMBER _iconSize CONSTANT)

    Q_PROPERTY(int gapSmall MEMBER _gapSmall CONSTANT)
    Q_PROPERTY(int gap MEMBER _gap CONSTANT)
    Q_PROPERTY(int gapLarge MEMBER _gapLarge CONSTANT)
    Q_PROPERTY(int padding MEMBER _padding CONSTANT)
    Q_PROPERTY(int radius MEMBER _radius CONSTANT)
    Q_PROPERTY(int target MEMBER _target CONSTANT)
    Q_PROPERTY(double disabledOpacity MEMBER _disabledOpacity CONSTANT)

    using Type = core::ColorConfig::ColorType;

public:
    /// The brand's colour of a type and variation, without overrides.
    static QColor Brand(Type type, int variation)
    {
        return core::ColorConfig::GetInstance().GetColor(type, variation, -1);
    }

    /// The same for a type that a template gives as a number; `authored` when that is `None`.
    static QColor BrandOr(int type, int variation, const QColor& authored)
    {
        return Type(type) == Type::None ? authored : Brand(Type(type), variation);
    }

    static QColor Card() { return Brand(Type::View, 0); }
    static QColor Page() { return Brand(Type::View, 1); }
    static QColor Border() { return Brand(Type::View, 2); }
    /// The edge of a control that must stand out on a card: a check box, a switch that is off.
    static QColor Outline() { return Muted().lighter(140); }
    static QColor Hover() { return Brand(Type::Tool, 1); }
    static QColor Pressed() { return Brand(Type::Tool, 2); }
    /// Dims what lies behind a window.
    static QColor Scrim() { return {Ink().red(), Ink().green(), Ink().blue(), 115}; }
    static QColor Ink() { return Brand(Type::Text, 0); }
    static QColor Muted() { return Brand(Type::Text, 2); }
    /// Text and icons on a filled colour.
    static QColor Inverse() { return Brand(Type::Icon, 2); }
    static QColor Interactive() { return Brand(Type::Interactive, 0); }
    static QColor InteractiveStrong() { return Brand(Type::Interactive, 1); }
    static QColor InteractiveSoft() { return Brand(Type::Interactive, 2); }
    static QColor Positive() { return Brand(Type::Positive, 0); }
    static QColor PositiveSoft() { return Brand(Type::Positive, 2); }
    static QColor Negative() { return Brand(Type::Negative, 0); }
    static QColor NegativeSoft() { return Brand(Type::Negative, 2); }
    /// Stars, medals and warnings.
    static QColor Accent() { return {0xF5, 0x9E, 0x0B}; }

private:
    QString _fontFamily = "Inter";
    QString _iconFamily = "Material Icons";
    int _fontSmall = 20;
    int _fontBody = 24;
    int _fontHeading = 32;
    int _fontTitle = 44;
    int _iconSize = 34;
    int _gapSmall = 8;
    int _gap = 16;
    int _gapLarge = 24;
    int _padding = 32;
    int _radius = 16;
    int _target = 64;
    double _disabledOpacity = 0.45;
};

} // namespace movra::ui
