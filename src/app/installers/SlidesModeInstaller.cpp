#include "app/installers/Installers.h"
#include "app/modes/SlidesModeStarter.h"
#include "platform/runtime/Context.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"

namespace movra::app {

void SlidesModeInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModeStarter, SlidesModeStarter>();
    context.Bind<scene::ObjectCollidersController>();
    context.Bind<scene::SelectionController>();
}

} // namespace movra::app
