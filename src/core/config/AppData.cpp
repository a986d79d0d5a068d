/*
 * Defines the saved variables of the application with their names in the file and their defaults,
 * and resets them together with the plain flags of the process.
 */
#include "core/config/AppData.h"

namespace movra::core {

using Flags = ConfigVar::Flags;

ConfigVar AppData::IsTextToSpeechActive("speech.active", "1", Flags::Save, "Enables speech if value > 0");
// IsLanguageChosen compares with this very text, so the default can't change here alone.
ConfigVar AppData::SelectedLocaleConfig("localization.language", "none", Flags::Save, "changes selected language");
ConfigVar AppData::ForceUpdateDate("config.forceupdatedate", "", Flags::Save, "Stores force update date");
ConfigVar AppData::AppVersion("app.version", "", Flags::Save);
ConfigVar AppData::InteractiveAnimationsMode("interactive.animationmode", "1", Flags::Save);
ConfigVar AppData::DescriptionSwitcher("description.switcher", "0", Flags::Save);
ConfigVar AppData::AutonomousMode("config.autonomous", "0", Flags::Save);
ConfigVar AppData::FPSDisplayEnabled("config.fpsdisplay", "1", Flags::Save);
ConfigVar AppData::ConsoleHotkeys("config.consolehotkeys", "0", Flags::Save);

void AppData::Reset()
{
    IsInternetAvailable = false;
    IsDevMode = false;
    ForceUpdateCoursesAndLibs = false;
    IsDeepLinkLoaded = false;
    IsUserAskedToRecover = false;
    IsUserAskedToLowerQuality = false;
    PendingForceUpdateDate.clear();
    // This also empties the registry, so ConfigVar::Init has to run again before the variables can
    // be loaded or saved.
    ConfigVar::Shutdown();
}

} // namespace movra::core
