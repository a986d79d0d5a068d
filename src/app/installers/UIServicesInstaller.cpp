#include "app/installers/Installers.h"

#include "core/console/Console.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Context.h"

namespace movra::app {

void UIServicesInstaller::InstallBindings(Context& context)
{
    context.Bind<core::Console>();
    context.Bind<core::SceneLoader>();
    context.Bind<core::PreSceneClose>();
}

} // namespace movra::app
