/*
 * Settles at injection whether a rating can be offered, then opens a course rating window at each
 * switch-on.
 */
#include "guidance/rating/RateUsToggle.h"

#include "core/config/AppData.h"
#include "guidance/rating/RateUsWindow.h"
#include "ui/mail/EmailProvider.h"

namespace movra::guidance {

void RateUsToggle::Inject(ui::WindowFactory& windowFactory, ui::EmailProvider& emailProvider)
{
    _windowFactory = &windowFactory;
    // Events are dropped in autonomous mode.
    _isOffered = !core::AppData::IsInAutonomousMode() || emailProvider.Knows(ui::EmailType::RateFeedback);
    emit Changed();
}

void RateUsToggle::Toggled(bool isOn)
{
    if (!isOn)
        return;
    const RateUsWindow* window = CreateRateUsWindow(*_windowFactory, {RateUsData::RateType::Course});
    // With `this` as the context object, Qt drops the connection if the toggle is destroyed before
    // the window.
    connect(window, &RateUsWindow::OnClose, this, [this] { Own().SetIsOn(false); });
}

} // namespace movra::guidance
