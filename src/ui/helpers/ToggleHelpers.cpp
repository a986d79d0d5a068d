/*
 * Ties the opacity, glyph or visibility of items to a toggle, listening to its value only while
 * the component is enabled.
 */
#include "ui/helpers/ToggleHelpers.h"

#include "platform/runtime/Tween.h"
#include "ui/util/PropertyTween.h"

namespace movra::ui {

namespace {

constexpr double FADE_SECONDS = 0.2;

} // namespace

void ToggleCanvasGroupAlpha::OnEnable()
{
    connect(&Own(), &Toggle::ValueChanged, this, &ToggleCanvasGroupAlpha::Fade);
}

void ToggleCanvasGroupAlpha::OnDisable()
{
    // Done before disconnecting, so that a change signalled here still reaches Fade.
    Own().SetIsOn(false);
    disconnect(&Own(), &Toggle::ValueChanged, this, nullptr);
}

void ToggleCanvasGroupAlpha::Fade(bool isOn)
{
    if (QQuickItem* group = _canvasGroup)
        TweenProperty(*group, "opacity", isOn ? 1.0 : 0.0, FADE_SECONDS).OnComplete([group, isOn] {
            // Enabled only when the fade has ended, so the group takes no input while fading in.
            group->setEnabled(isOn);
        });
}

void ToggleSpriteSwitcher::Show(bool isOn)
{
    _sprite = isOn ? _on : _off;
    emit Changed();
}

void ToggleSwitchForArray::OnEnable()
{
    _toggleDefaultState = _control->IsOn();
    connect(_control, &Toggle::ValueChanged, this, [this](bool isOn) { _objects.SetVisible(isOn); });
}

void ToggleSwitchForArray::OnDisable()
{
    if (_control) {
        // Disconnected before the state is restored, as a toggle going back to on would otherwise
        // show the items again.
        disconnect(_control, &Toggle::ValueChanged, this, nullptr);
        _control->SetIsOn(_toggleDefaultState);
    }
    _objects.SetVisible(false);
}

} // namespace movra::ui
