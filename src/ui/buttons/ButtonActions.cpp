/*
 * Destroys an item or flips a toggle on a click; a missing toggle is skipped.
 */
#include "ui/buttons/ButtonActions.h"

#include "platform/runtime/Ownership.h"

namespace movra::ui {

void ButtonClose::Clicked()
{
    Destroy(_content);
}

void ButtonToggle::Clicked()
{
    if (_toggle)
        _toggle->SetIsOn(!_toggle->IsOn());
}

} // namespace movra::ui
