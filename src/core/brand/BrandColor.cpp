/*
 * Colours a graphic at start and again whenever the brand's colours change, looking the colour up
 * by type, variation and id.
 */
#include "core/brand/BrandColor.h"

#include "core/brand/ColorConfig.h"
#include "core/log/Log.h"

namespace movra::core {

void BrandColor::Awake()
{
    if (_type != ColorType::None)
        UpdateColor();
    // Passing this as context ends the connection together with the component, so the lambda never
    // runs on a destroyed one.
    connect(&ColorConfig::GetInstance(), &ColorConfig::OnColorChange, this, [this] {
        if (IsActiveAndEnabled())
            UpdateColor();
    });
}

void BrandColor::UpdateColor()
{
    (_graphic ? _graphic.get() : Item())
        ->setProperty("color", ColorConfig::GetInstance().GetColor(_type, _variation, _id));
    if (_id == 0) {
        const QQuickItem* named = Item()->parentItem() ? Item()->parentItem() : Item();
        Log::PrintWarning("Brand color id is not set for '" + named->objectName() + "'");
    }
}

} // namespace movra::core
