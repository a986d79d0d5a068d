/*
 * Puts together the services of the animation scene: a ticked playback controller, the starter
 * that drives it, and the host services, which the classroom code binds itself.
 */
#include "app/installers/Installers.h"
#include "app/modes/InteractiveAnimationsModeStarter.h"
#include "classroom/flow/HostServices.h"
#include "platform/runtime/Context.h"
#include "study/playback/AnimationPlaybackController.h"

namespace movra::app {

void InteractiveAnimationsModeInstaller::InstallBindings(Context& context)
{
    context.Bind<study::AnimationPlaybackController>().Ticked();
    context.Bind<scene::ModeStarter, InteractiveAnimationsModeStarter>();
    classroom::BindHostServices(context);
}

} // namespace movra::app
