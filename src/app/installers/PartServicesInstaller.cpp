/*
 * Binds the services that work on a course's parts, from colliders and selection to annotations.
 * The manual and the automatic assembly can each be asked for by class or by interface, and both
 * are disposed.
 */
#include "app/installers/Installers.h"
#include "platform/runtime/Context.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "study/annotations/AnnotationController.h"
#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"

namespace movra::app {

void PartServicesInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ObjectCollidersController>();
    context.Bind<scene::SelectionController>();
    context.Bind<study::ManualAssembly>().Also<study::IManualAssembly>().Disposed();
    context.Bind<study::AutoAssembler>().Also<study::IAutoAssembler>().Disposed();
    context.Bind<study::AnnotationController>();
}

} // namespace movra::app
