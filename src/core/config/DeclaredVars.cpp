/*
 * Gathers the configuration variables that are spread over several classes into the one list that
 * ConfigVar::Init registers and ConfigVar::Shutdown resets.
 */
#include "core/config/AppData.h"
#include "core/files/DirectoryPath.h"
#include "core/settings/LocalSettings.h"
#include "core/sound/SoundSystem.h"

namespace movra::core {

// The order here becomes the order of the lines in the saved file. Of two variables with the same
// name only the earlier is registered. The pointers stay valid because the variables are static
// members.
std::vector<ConfigVar*> ConfigVar::Declared()
{
    return {
        &SoundSystem::soundDebug,
        &SoundSystem::soundNumEmitters,
        &SoundSystem::soundSpatialize,
        &SoundSystem::soundMute,
        &SoundSystem::soundMasterVol,
        &SoundSystem::soundUIVol,
        &SoundSystem::soundSFXVol,
        &SoundSystem::soundMusicVol,
        &SoundSystem::soundNarrativeVol,
        &AppData::IsTextToSpeechActive,
        &DirectoryPath::ResultPath,
        &AppData::SelectedLocaleConfig,
        &AppData::ForceUpdateDate,
        &AppData::AppVersion,
        &AppData::InteractiveAnimationsMode,
        &AppData::DescriptionSwitcher,
        &AppData::AutonomousMode,
        &AppData::FPSDisplayEnabled,
        &AppData::ConsoleHotkeys,
        &LocalSettings::ResultReceiverEmail,
    };
}

} // namespace movra::core
