#pragma once

#include "core/brand/ColorType.h"
#include "platform/stage/Component.h"

#include <QPointer>

namespace movra::core {

/// Gives the `color` of a graphic, by default the item that it is declared in, from the brand's colours.
class BrandColor : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// What the brand's overrides know this component by; unique among all templates.
    Q_PROPERTY(int colorId MEMBER _id)
    Q_PROPERTY(QQuickItem* graphic MEMBER _graphic)
    Q_PROPERTY(movra::core::brand::ColorType type MEMBER _type)
    Q_PROPERTY(int variation MEMBER _variation)

protected:
    void Awake() override;

private:
    void UpdateColor();

    int _id = 0;
    QPointer<QQuickItem> _graphic;
    ColorType _type = ColorType::None;
    int _variation = 0;
};

} // namespace movra::core
