/*
 * Chooses the touch or the mouse set once, then opens and closes its picture and popup together.
 */
#include "guidance/hints/GesturesVisuals.h"

#include "guidance/tutorials/TutorialsService.h"
#include "platform/system/IDevice.h"

namespace movra::guidance {

void GesturesVisuals::Inject(TutorialsService& tutorialsService, IDevice& device)
{
    _tutorialsService = &tutorialsService;
    _hasTouch = device.HasTouch();
}

void GesturesVisuals::Awake()
{
    // Depends on what Inject stored, so injection has to come first.
    _visuals = _hasTouch ? _touchGestureVisuals : _mouseVisuals;
    _popup = _hasTouch ? _touchPopup : _mousePopup;
    connect(_popup, &TutorialTextPopup::OnSkip, this, [this] { Spawn(this, Skip()); });
}

void GesturesVisuals::Show()
{
    _popup->Open();
    _animation.Open(*_visuals);
}

Task<> GesturesVisuals::Hide()
{
    _popup->Close();
    // Close gives false when a new opening took over, and then the picture must stay visible.
    if (co_await _animation.Close(*_visuals))
        _visuals->setVisible(false);
}

Task<> GesturesVisuals::Skip()
{
    co_await Hide();
    _tutorialsService->SkipCurrentTutorial();
}

} // namespace movra::guidance
