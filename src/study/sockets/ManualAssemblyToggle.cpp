/*
 * Lets the toolbar's toggle switch dragging on and off for all sockets of the injected manual
 * assembly.
 */
#include "study/sockets/ManualAssemblyToggle.h"

#include "study/sockets/ManualAssembly.h"

namespace movra::study {

void ManualAssemblyToggle::Inject(ManualAssembly& manualAssembly)
{
    connect(_toggle, &ui::Toggle::ValueChanged, &manualAssembly, &ManualAssembly::SetEnabledManualAssembly);
}

} // namespace movra::study
