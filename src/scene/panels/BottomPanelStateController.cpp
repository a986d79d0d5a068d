/*
 * Shows the sub-panel whose place in the list equals the number of the current state, so Quiz
 * takes index 2.
 */
#include "scene/panels/BottomPanelStateController.h"

namespace movra::scene {

void BottomPanelStateController::SwitchPanelState(BottomPanelState newState)
{
    if (newState == _currentPanelState)
        return;
    // Hides the panel of the old state, so it must run before the state changes.
    ShowCurrentPanel(false);
    _currentPanelState = newState;
    ShowCurrentPanel(true);
    emit StateChanged(newState);
}

void BottomPanelStateController::ResetPanelsState()
{
    DisableAllPanels();
    SwitchPanelState(BottomPanelState::Animation);
}

void BottomPanelStateController::ShowCurrentPanel(bool shown)
{
    if (QQuickItem* panel = _subPanels.Live().value(static_cast<int>(_currentPanelState)))
        panel->setVisible(shown);
}

} // namespace movra::scene
