#include "app/installers/Installers.h"
#include "app/modes/SlidesModeStarter.h"
#include "platform/runtime/Context.h"

namespace movra::app {

void SlidesModeInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModeStarter, SlidesModeStarter>();
    PartServicesInstaller::InstallBindings(context);
}

} // namespace movra::app
