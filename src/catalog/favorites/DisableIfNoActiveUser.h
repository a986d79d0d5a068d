#pragma once

#include "platform/system/IDevice.h"
#include "ui/controls/Toggle.h"
#include "ui/profiles/Personalization.h"
#include "ui/tooltips/TooltipTrigger.h"
#include "ui/util/ComponentOn.h"

namespace movra::catalog {

/// Keeps its toggle off and unusable while there is no local user; only then does the toggle's tooltip show.
class DisableIfNoActiveUser : public ui::ComponentOn<ui::Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(IDevice& device) { _hasTouch = device.HasTouch(); }

private:
    void Awake() override
    {
        connect(&ui::Personalization::Events(), &ui::PersonalizationEvents::OnActiveUserChange, this,
                &DisableIfNoActiveUser::Follow);
        Follow(ui::Personalization::ActiveUser());
    }

    void Follow(const ui::UserPtr& user)
    {
        Own().SetInteractable(user != nullptr);
        if (!user)
            Own().SetIsOn(false);
        if (auto* tooltip = ui::GetComponent<ui::TooltipTrigger>(Own()); tooltip && !_hasTouch)
            tooltip->SetEnabled(!user);
    }

    bool _hasTouch = false;
};

} // namespace movra::catalog
