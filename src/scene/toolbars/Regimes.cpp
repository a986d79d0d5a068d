/*
 * Shows and hides toolbar items, and buffers the on or off state of toggles so that a hidden one
 * can come back as it was. The buffer is keyed by the toggle's address, and the next ShowToggle
 * for that toggle uses up its entry.
 */
#include "scene/toolbars/Regimes.h"

#include "platform/runtime/Error.h"
#include "scene/toolbars/SmoothShow.h"
#include "ui/util/ComponentOn.h"

namespace movra::scene {

void Regimes::RememberToggle(const ui::Toggle& toggle)
{
    // Replaces an earlier entry, so the state remembered last is the one that returns.
    _bufferedToggles.insert(&toggle, toggle.IsOn());
}

void Regimes::HideToggle(ui::Toggle& toggle, bool untoggle, bool returnStateOnShow)
{
    // Must come before the switch-off, or the remembered state would be off each time.
    if (returnStateOnShow)
        RememberToggle(toggle);
    if (untoggle)
        toggle.SetIsOn(false);
    Hide(&toggle);
}

void Regimes::ShowToggle(ui::Toggle& toggle)
{
    Show(&toggle);
    if (_bufferedToggles.contains(&toggle))
        toggle.SetIsOn(_bufferedToggles.take(&toggle));
}

const DoubleToggle& Regimes::Pick(const std::vector<DoubleToggle*>& features, int index)
{
    // A feature that the scene does not set is a null entry in the list, so an index in range is
    // not enough.
    if (index < 0 || index >= std::ssize(features) || !features[index])
        throw Error("Toggles not implemented");
    return *features[index];
}

void Regimes::SetShown(QQuickItem* target, bool shown)
{
    if (!target)
        return;
    if (auto* smooth = ui::GetComponent<SmoothShow>(*target))
        smooth->Show(shown);
    else
        target->setVisible(shown);
}

} // namespace movra::scene
