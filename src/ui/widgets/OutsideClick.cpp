/*
 * Checks at each tick for a press outside the component's item and its related items and hands it
 * to ClickedOutside. The subclasses decide what follows: one hides or destroys the item, the other
 * flips a toggle.
 */
#include "ui/widgets/OutsideClick.h"

#include "platform/runtime/Ownership.h"
#include "ui/util/UIRaycast.h"

namespace movra::ui {

void OutsideClickComponent::AddRelatedItems(const QList<QQuickItem*>& items)
{
    for (auto* item : items)
        _relatedItems.Add(item);
}

void OutsideClickComponent::Tick()
{
    if (UIRaycast::WasPressedOutside(_relatedItems.Live() << Item()))
        ClickedOutside();
}

void OutsideClickDisable::ClickedOutside()
{
    if (_destroyInstead)
        Destroy(Item());
    else
        Item()->setVisible(false);
}

void OutsideClickToggle::ClickedOutside()
{
    if (!_toggle || (_toggleOffOnly && !_toggle->IsOn()))
        return;
    qInfo().noquote() << "Untoggle on object" << Item()->objectName();
    _toggle->SetIsOn(!_toggle->IsOn());
}

} // namespace movra::ui
