#include "ui/widgets/DisableSynchronized.h"

namespace movra::ui {

void DisableSynchronized::Start()
{
    for (const auto* object : _objects.Live()) {
        connect(object, &OnDisableEvents::OnDisableEvent, this, [this, object] {
            // A member that vanishes with a hidden parent must be able to come back with it.
            if (const auto* parent = object->Item()->parentItem(); parent && parent->isVisible())
                Synchronize(false);
        });
        connect(object, &OnDisableEvents::OnEnableEvent, this, [this] { Synchronize(true); });
    }
}

void DisableSynchronized::Synchronize(bool active)
{
    for (const auto* object : _objects.Live())
        object->Item()->setVisible(active);
}

} // namespace movra::ui
