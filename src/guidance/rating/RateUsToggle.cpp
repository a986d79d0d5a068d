#include "guidance/rating/RateUsToggle.h"

#include "guidance/rating/RateUsWindow.h"

namespace movra::guidance {

void RateUsToggle::Toggled(bool isOn)
{
    if (!isOn)
        return;
    const RateUsWindow* window = CreateRateUsWindow(*_windowFactory, {RateUsData::RateType::Course});
    connect(window, &RateUsWindow::OnClose, this, [this] { Own().SetIsOn(false); });
}

} // namespace movra::guidance
