#include "app/installers/Installers.h"
#include "app/modes/InteractiveAnimationsModeStarter.h"
#include "platform/runtime/Context.h"

namespace movra::app {

void InteractiveAnimationsModeInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModeStarter, InteractiveAnimationsModeStarter>();
}

} // namespace movra::app
