#include "app/installers/Installers.h"
#include "app/modes/ObjectStructureStudyModeStarter.h"
#include "platform/runtime/Context.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"

namespace movra::app {

void ObjectStructureModeInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModeStarter, ObjectStructureStudyModeStarter>();
    context.Bind<scene::ObjectCollidersController>();
    context.Bind<scene::SelectionController>();
}

} // namespace movra::app
