#include "app/installers/Installers.h"

#include "platform/runtime/Context.h"

namespace movra::app {

void MainMenuInstaller::InstallBindings(Context&) {}

} // namespace movra::app
