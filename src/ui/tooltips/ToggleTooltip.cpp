/*
 * Each toggle change sends the matching message id to all live triggers; until the first change
 * they keep their own.
 */
#include "ui/tooltips/ToggleTooltip.h"

namespace movra::ui {

void ToggleTooltip::Start()
{
    connect(&Own(), &Toggle::ValueChanged, this, [this](bool isOn) {
        for (auto* trigger : _tooltips.Live())
            trigger->ChangeMessage(isOn ? _idOn : _idOff);
    });
}

} // namespace movra::ui
