/*
 * Registers the host's classroom services with the context, from discovery and transport up to the
 * quiz and the simulation proxies.
 */
#include "classroom/flow/HostServices.h"

#include "classroom/admission/Connector.h"
#include "classroom/discovery/Broadcaster.h"
#include "classroom/flow/QuizOnlineCommunicator.h"
#include "classroom/messaging/LoginController.h"
#include "classroom/messaging/StudentConnector.h"
#include "classroom/simulation/ConnectorProxy.h"
#include "classroom/simulation/StudentConnectorProxy.h"
#include "classroom/transport/ServerBehavior.h"
#include "platform/runtime/Context.h"

namespace movra::classroom {

void BindHostServices(Context& context)
{
    // Connector's constructor needs HostNetworkManager, which needs Broadcaster and
    // ServerBehavior, so these bindings belong together. Broadcaster also takes an IDevice, which
    // has to be bound elsewhere.
    context.Bind<Broadcaster>();
    context.Bind<ServerBehavior>();
    context.Bind<HostNetworkManager>();
    context.Bind<Connector>();
    context.Bind<QuizOnlineCommunicator>();
    context.Bind<StudentConnector>();
    context.Bind<LoginController>().Eager();
    context.Bind<ConnectorProxy>();
    context.Bind<StudentConnectorProxy>();
}

} // namespace movra::classroom
