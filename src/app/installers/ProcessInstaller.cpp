/*
 * Fills the process-wide context with the sound mixer, the world and its view, pointer input and
 * the asset bundles.
 */
#include "app/installers/Installers.h"

#include "core/sound/SoundDef.h"
#include "platform/audio/AudioMixer.h"
#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/WorldView.h"
#include "platform/runtime/SceneManager.h"
#include "platform/world/World.h"

namespace movra::app {

void ProcessInstaller::InstallBindings(Context& context)
{
    // The mixer is built from a master name and a list of group names, which are plain values and
    // not services, so a factory makes it.
    const auto makeMixer = [](Context&) {
        return std::make_unique<AudioMixer>("Master", core::SoundMixerGroupNames());
    };
    context.BindFactory<AudioMixer>(makeMixer);
    context.Bind<World>();
    context.Bind<WorldView>().Eager();
    context.Bind<PointerRouter>().Eager();
    context.Bind<BundleSystem>();
    context.Bind<AssetLoader>();
}

} // namespace movra::app
