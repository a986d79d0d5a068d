/*
 * Binds the part study scene: its starter, the shared part services, and a tour player that can
 * also be asked for as the tour status.
 */
#include "app/installers/Installers.h"
#include "app/modes/ObjectStructureStudyModeStarter.h"
#include "platform/runtime/Context.h"
#include "study/tour/AutoExplorePlayer.h"

namespace movra::app {

void ObjectStructureModeInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModeStarter, ObjectStructureStudyModeStarter>().Disposed();
    PartServicesInstaller::InstallBindings(context);
    context.Bind<study::AutoExplorePlayer>().Also<scene::ITourStatus>();
}

} // namespace movra::app
