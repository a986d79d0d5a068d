/*
 * Gives the main menu scene its one service, a course selection controller that is initialised and
 * ticked.
 */
#include "app/installers/Installers.h"

#include "catalog/menu/CourseSelectionController.h"
#include "platform/runtime/Context.h"

namespace movra::app {

void MainMenuInstaller::InstallBindings(Context& context)
{
    context.Bind<catalog::CourseSelectionController>().Initialized().Ticked();
}

} // namespace movra::app
