/*
 * Connects the close and back buttons of the bar to GlobalButtons, and applies the brand's look to
 * buttons and toggles. The look is taken from the configuration when a component is constructed
 * and read in Start, which makes its connections accordingly.
 */
#include "ui/global/GlobalButtonsView.h"

#include "core/brand/GlobalButtonsConfig.h"
#include "ui/global/GlobalButtons.h"

namespace movra::ui {

using core::GlobalButtonsConfig;

void GlobalButtonsView::Awake()
{
    const auto showBack = [this] { _back->setVisible(_globalButtons->IsBackAvailable()); };
    // Called once by hand, as the signal reports only later changes.
    showBack();
    connect(_globalButtons, &GlobalButtons::BackAvailableChanged, this, showBack);
    connect(_back, &Button::Clicked, _globalButtons, &GlobalButtons::BackRequested);
    connect(_close, &Button::Clicked, _globalButtons, &GlobalButtons::Close);
    // Passes on press and release, not just the click, so that GlobalButtons can report an exit
    // while the button is still held.
    connect(_close, &Button::StateChanged, this, [this] { _globalButtons->SetClosePressed(_close->IsPressed()); });
}

GlobalButtonLook::GlobalButtonLook() : _isPush(GlobalButtonsConfig::GetInstance().Type == core::ButtonType::Push) {}

void GlobalButtonsHover::Start()
{
    for (EnableOnHover* hover : _globalButtons.Live()) {
        if (_isPush)
            hover->DisableForever();
        else if (const auto* toggle = qobject_cast<Toggle*>(hover->Item()))
            connect(toggle, &Toggle::ValueChanged, hover, &EnableOnHover::LockEnable);
    }
}

void GlobalButtonStyle::Start()
{
    if (!_isPush)
        return;
    if (const auto* toggle = qobject_cast<Toggle*>(Item()))
        connect(toggle, &Toggle::ValueChanged, this, &GlobalButtonStyle::PushValueChanged);
    // A plain button has no on state, so each click flips the one kept in _value: the first pushes
    // it, the second releases it.
    if (const auto* button = qobject_cast<Button*>(Item()))
        connect(button, &Button::Clicked, this, [this] { PushValueChanged(!_value); });
}

void GlobalButtonStyle::PushValueChanged(bool isPushed)
{
    _value = isPushed;
    _backgroundOn->setVisible(isPushed);
    _backgroundOff->setVisible(!isPushed);
    const QPointF upwards = GlobalButtonsConfig::GetInstance().PushPixels;
    // The configured offset counts y upwards while Qt Quick counts it downwards, hence the sign:
    // (2, -3) moves the icons by (2, 3). Releasing returns them to zero.
    _iconOffset = isPushed ? QPointF(upwards.x(), -upwards.y()) : QPointF();
    emit IconOffsetChanged();
}

} // namespace movra::ui
