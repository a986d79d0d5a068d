/*
 * Moves, recolours or turns items when a toggle changes. The position and colour effects put their
 * item in its first state without a tween and animate from then on. ToggleRotation manages its own
 * connection, made on enabling and cut on disabling, and may follow another toggle.
 */
#include "ui/toggles/ToggleEffects.h"

#include "ui/theme/Theme.h"
#include "ui/util/Offset.h"
#include "ui/util/PropertyTween.h"

#include <cmath>

namespace movra::ui {

void TogglePosition::Start()
{
    ToggleReaction::Start();
    MoveTo(IsOn() ? _onPosition : _offPosition);
    // An offset edited during a slide redirects the slide; at rest the content jumps to it.
    connect(this, &Component::Changed, this, [this] {
        if (_tween.IsActive())
            Toggled(IsOn());
        else
            MoveTo(IsOn() ? _onPosition : _offPosition);
    });
}

void TogglePosition::Toggled(bool isOn)
{
    _tween.Kill();
    // Starts from the current offset, so a toggle flipped when the content is at 20 on its way
    // from 0 to 40 turns back from 20.
    _tween = Tween::Between(this, _offset, isOn ? _onPosition : _offPosition, TweenSeconds,
                            [this](QPointF offset) { MoveTo(offset); });
}

void TogglePosition::MoveTo(const QPointF& offset)
{
    _offset = offset;
    if (_content)
        Offset::Of(*_content).Set(offset);
}

void ToggleTextColor::Toggled(bool isOn)
{
    if (_text)
        TweenProperty(*_text, "color", isOn ? _on : _off, TweenSeconds);
}

void ToggleColor::Start()
{
    ToggleTextColor::Start();
    _off = Theme::BrandOr(_offType, _offVariation, _off);
    _on = Theme::BrandOr(_onType, _onVariation, _on);
    // The inherited Toggled fades `_text`, so pointing that at the image makes it fade the image
    // instead.
    if (!_colorTextInstead)
        _text = _image;
    if (_text)
        _text->setProperty("color", Own().IsOn() ? _on : _off);
}

void ToggleRotation::OnEnable()
{
    _connection = connect(_toggle ? _toggle.data() : &Own(), &Toggle::ValueChanged, this, &ToggleRotation::Rotate);
}

void ToggleRotation::Rotate(bool isOn)
{
    const double angle = isOn ? _isOnRotation : _isOffRotation;
    // The remainder picks the shorter way round: from 350 to 10 the difference of -340 becomes 20,
    // and the target turns on to 370.
    if (_shouldAnimateRotation)
        TweenProperty(*_target, "rotation", _target->rotation() + std::remainder(angle - _target->rotation(), 360),
                      0.15);
    else
        _target->setRotation(angle);
}

} // namespace movra::ui
