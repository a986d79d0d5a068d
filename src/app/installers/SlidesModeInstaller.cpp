#include "app/installers/Installers.h"
#include "app/modes/SlidesModeStarter.h"
#include "platform/runtime/Context.h"
#include "slides/editor/SlidesEditor.h"
#include "slides/editor/SlidesPlayer.h"
#include "slides/editor/UnsavedChangesGuard.h"

namespace movra::app {

void SlidesModeInstaller::InstallBindings(Context& context)
{
    PartServicesInstaller::InstallBindings(context);
    context.Bind<slides::SlidesEditor>().Disposed();
    context.Bind<slides::SlidesPlayer>();
    context.Bind<slides::UnsavedChangesGuard>().Disposed();
    // Bound last, so that the editor has stopped recording when the assembler is disposed and reports a last run.
    context.Bind<scene::ModeStarter, SlidesModeStarter>().Disposed();
}

} // namespace movra::app
