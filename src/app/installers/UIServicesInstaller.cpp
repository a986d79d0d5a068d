/*
 * Fills the application-wide context with what the interface leans on: the console, scene changes,
 * mail, recovery, news and tutorials. Some services are bound here one by one, while the interface
 * and news code bind their own groups through a function each.
 */
#include "app/installers/Installers.h"

#include "core/console/Console.h"
#include "core/scenes/ExitGuard.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "guidance/NewsServices.h"
#include "guidance/settings/SettingsWindow.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Context.h"
#include "ui/InterfaceServices.h"
#include "ui/global/GlobalButtons.h"
#include "ui/mail/EmailProvider.h"
#include "ui/recovery/AppRestarter.h"
#include "ui/recovery/BooksReloader.h"
#include "ui/system/ToggleWindow.h"

namespace movra::app {

void UIServicesInstaller::InstallBindings(Context& context)
{
    context.Bind<core::Console>();
    context.Bind<core::SceneLoader>();
    context.Bind<core::PreSceneClose>();
    context.Bind<core::ExitGuard>().Eager();
    ui::BindInterfaceServices(context);
    context.Bind<ui::EmailProvider>().Initialized();
    context.Bind<ui::GlobalButtons>().Ticked();
    context.Bind<ui::BooksReloader>().Eager();
    context.Bind<ui::AppRestarter>();
    guidance::BindNewsServices(context);
    context.Bind<guidance::TutorialsService>();
    // Registering inside the factory means that whoever gets the toggled windows first already
    // finds Settings among them. Only the function that creates the window is handed over, so no
    // settings window is made here.
    context.BindFactory<ui::ToggledWindows>([](Context& services) {
        auto windows = services.Make<ui::ToggledWindows>();
        windows->Register(ui::ToggleWindow::Settings, &guidance::CreateSettings);
        return windows;
    });
}

} // namespace movra::app
