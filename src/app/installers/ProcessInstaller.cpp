#include "app/installers/Installers.h"

#include "core/sound/SoundDef.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/InputCapture.h"
#include "platform/runtime/SceneManager.h"
#include "platform/stage/Stage.h"
#include "platform/world/World.h"

namespace movra::app {

void ProcessInstaller::InstallBindings(Context& context)
{
    const auto makeMixer = [](Context&) {
        return std::make_unique<AudioMixer>("Master", core::SoundMixerGroupNames());
    };
    const auto makeInputCapture = [](Context& own) {
        const Stage& stage = own.Get<Stage>();
        return std::make_unique<InputCapture>(stage.Window(), *stage.Canvas());
    };
    context.BindFactory<AudioMixer>(makeMixer);
    context.BindFactory<InputCapture>(makeInputCapture).Eager();
    context.Bind<World>();
}

} // namespace movra::app
