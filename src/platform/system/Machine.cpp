/*
 * Registers the machine's services with a context, so that code built from it can work with real
 * ones or a test's. Each is passed as its interface, not its concrete class.
 */
#include "platform/system/Machine.h"

#include "platform/runtime/Context.h"
#include "platform/system/IDevice.h"
#include "platform/system/IDisplay.h"
#include "platform/system/IKeyStore.h"
#include "platform/system/ILocalNetwork.h"
#include "platform/system/IPreferences.h"
#include "platform/system/IReachability.h"
#include "platform/system/IUrlOpener.h"

namespace movra {

void Machine::BindInto(Context& context) const
{
    // A service added to Machine needs a line here as well, or the context won't know it.
    context.BindInstance(device);
    context.BindInstance(display);
    context.BindInstance(preferences);
    context.BindInstance(keyStore);
    context.BindInstance(reachability);
    context.BindInstance(urlOpener);
    context.BindInstance(localNetwork);
}

} // namespace movra
