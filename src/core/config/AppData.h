#pragma once

#include "core/config/ConfigVar.h"

namespace movra::core {

/// The state of the whole process. It survives soft restarts.
class AppData
{
public:
    /// The last connectivity answer: the test address, the back end and the object store all answered.
    static inline bool IsInternetAvailable = false;
    static inline bool IsDevMode = false;
    /// Makes the catalogue reload its course list and libraries when it next starts.
    static inline bool ForceUpdateCoursesAndLibs = false;
    static inline bool IsDeepLinkLoaded = false;
    /// The question whether to repair damaged texts is asked once in a process.
    static inline bool IsUserAskedToRecover = false;
    /// Lowering the graphics quality is offered once in a process, whatever the answer.
    static inline bool IsUserAskedToLowerQuality = false;
    /// Becomes ForceUpdateDate once the downloaded update is opened.
    static inline QString PendingForceUpdateDate;

    static ConfigVar IsTextToSpeechActive;
    static ConfigVar SelectedLocaleConfig;
    static ConfigVar ForceUpdateDate;
    static ConfigVar AppVersion;
    static ConfigVar InteractiveAnimationsMode;
    static ConfigVar DescriptionSwitcher;
    static ConfigVar AutonomousMode;
    static ConfigVar FPSDisplayEnabled;
    static ConfigVar ConsoleHotkeys;

    static bool IsInAutonomousMode() { return AutonomousMode.IntValue() > 0; }
    static bool IsLanguageChosen() { return SelectedLocaleConfig.Value() != "none"; }

    /// Puts this state and every configuration variable back to how a process starts.
    static void Reset();
};

} // namespace movra::core
