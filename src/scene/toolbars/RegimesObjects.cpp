/*
 * Restores the toolbars together with the player and the voice-over, and switches single features
 * on or off.
 */
#include "scene/toolbars/RegimesObjects.h"

#include "scene/modes/ModeStarter.h"

namespace movra::scene {

void RegimesObjects::ShowAll()
{
    ShowToggles();
    ShowPlayer();
    PlayVoiceOver();
}

void RegimesObjects::PlayVoiceOver()
{
    _modeStarter->BindVoiceoverToDescriptionChange();
}

void RegimesObjects::StopVoiceOver()
{
    _modeStarter->UnbindVoiceoverFromDescriptionChange();
}

void RegimesObjects::Switch(ToggleType type, bool isOn, bool rememberToggle)
{
    const DoubleToggle& toggles = GetToggles(type);
    // Both states are saved before the switch, because ShowToggle restores the left and the right
    // toggle each from its own entry.
    if (rememberToggle) {
        RememberToggle(*toggles.Left);
        RememberToggle(*toggles.Right);
    }
    toggles.Left->SetIsOn(isOn);
}

} // namespace movra::scene
