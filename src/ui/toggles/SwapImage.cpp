/*
 * Mirrors an on or off value in images. Start subscribes to the source, then draws the current
 * value itself, as the subscription covers later changes only. The base class has no source and
 * starts as on, while the toggle and slider versions override both hooks.
 */
#include "ui/toggles/SwapImage.h"

#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/Extensions.h"

namespace movra::ui {

void SwapImage::Start()
{
    SubscribeSetEvents();
    SetImageState(GetCurrentValue());
}

void SwapImage::SetImageState(bool isOn)
{
    // With sprites the two items are left untouched, even if no target is set.
    if (_useSprites) {
        if (_target)
            Extensions::SetIcon(*_target, isOn ? _spriteOn : _spriteOff);
        return;
    }
    if (_imageOn)
        _imageOn->setVisible(isOn);
    if (_imageOff)
        _imageOff->setVisible(!isOn);
}

void SwapImage::SetVisualState(bool isEnabled)
{
    for (const auto& image : {_target, _imageOn, _imageOff}) {
        if (image)
            image->setOpacity(isEnabled ? 1 : 0.6);
    }
}

void ToggleImage::SubscribeSetEvents()
{
    connect(&ItemAs<Toggle>(*this), &Toggle::ValueChanged, this, &SwapImage::SetImageState);
}

bool ToggleImage::GetCurrentValue() const
{
    return ItemAs<Toggle>(*this).IsOn();
}

void SliderImage::SubscribeSetEvents()
{
    // Must use the same test as GetCurrentValue: 0.3 and -1 both count as on, and 0 alone as off.
    connect(&ItemAs<Slider>(*this), &Slider::ValueChanged, this, [this](double value) { SetImageState(value != 0); });
}

bool SliderImage::GetCurrentValue() const
{
    return ItemAs<Slider>(*this).Value() != 0;
}

} // namespace movra::ui
