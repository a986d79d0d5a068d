/*
 * Registers the guidance services with the context in a single call. Notifications is made by its
 * own Create function, and a few bindings carry an extra marker such as Eager or Ticked, which has
 * to stay with its service when lines are moved.
 */
#include "guidance/NewsServices.h"

#include "guidance/account/ProfileService.h"
#include "guidance/feedback/DataSender.h"
#include "guidance/legal/LegalTextProviders.h"
#include "guidance/news/Display.h"
#include "guidance/news/Serialization.h"
#include "guidance/news/Server.h"
#include "guidance/notifications/Common.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/update/UpdateManager.h"
#include "platform/system/IInstallers.h"

namespace movra::guidance {

void BindNewsServices(Context& context)
{
    context.BindFactory<Notifications>(&Notifications::Create).Disposed();
    context.Bind<Common>().Eager();
    context.Bind<DataCollector>();
    context.Bind<DataSender>();
    context.Bind<news::Serialization>();
    context.Bind<news::Display>();
    context.Bind<news::Server>().Ticked();
    // Bound under its interface, so users name IInstallers and another implementation can be put
    // in here.
    context.Bind<IInstallers, Installers>();
    context.Bind<UpdateManager>();
    context.Bind<ProfileService>();
    context.Bind<PrivacyPolicyTextProvider>();
    context.Bind<TermsOfUseTextProvider>();
}

} // namespace movra::guidance
