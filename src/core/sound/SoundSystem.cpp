/*
 * Keeps track of the one installed sound system and defines the variables that steer it. Instance
 * falls back to a silent system when none is installed, so callers can use the result without a
 * check.
 */
#include "core/sound/SoundSystem.h"

#include "core/sound/SoundEmitter.h"
#include "core/sound/SoundSystemNull.h"

namespace movra::core {

namespace {

// Not owned. The destructor of the system clears it, so it does not outlive the object.
ISoundSystem* installed = nullptr;

} // namespace

using Flags = ConfigVar::Flags;

ConfigVar SoundSystem::soundDebug("sound.debug", "0", Flags::None, "Enable sound debug overlay");
// Read when SoundSystemBase::Init builds the pool, so a later change has no effect on the existing
// emitters.
ConfigVar SoundSystem::soundNumEmitters("sound.numemitters", "3", Flags::None, "Number of sound emitters");
ConfigVar SoundSystem::soundSpatialize("sound.spatialize", "0", Flags::None, "Use spatializer");
ConfigVar SoundSystem::soundMute("sound.mute", "-1", Flags::None,
                                 "Is audio enabled. -1 causes default behavior (on when window has focus)");
ConfigVar SoundSystem::soundMasterVol("sound.mastervol", "1", Flags::Save, "Master volume");
ConfigVar SoundSystem::soundUIVol("sound.uivol", "1", Flags::Save, "UI volume");
ConfigVar SoundSystem::soundSFXVol("sound.sfxvol", "1", Flags::Save, "SFX volume");
ConfigVar SoundSystem::soundMusicVol("sound.musicvol", "1", Flags::Save, "Music volume");
ConfigVar SoundSystem::soundNarrativeVol("sound.narvol", "1", Flags::Save, "Narrative volume");

// Gives 0 when the emitter is gone or has no definition. Clips of 2 and 3 seconds give 5, and a
// null clip adds nothing.
double SoundHandle::GetDurationInSeconds() const
{
    double seconds = 0;
    if (const auto emitter = emitter_src.lock(); emitter && emitter->soundDef) {
        for (const AudioClipPtr& clip : emitter->soundDef->clips)
            seconds += clip ? clip->Length() : 0;
    }
    return seconds;
}

ISoundSystem::~ISoundSystem()
{
    // Destroying a system that is not the installed one leaves the installed one in place.
    if (installed == this)
        installed = nullptr;
}

void SoundSystem::Initialize(ISoundSystem& instance)
{
    installed = &instance;
}

bool SoundSystem::IsInitialized()
{
    return installed != nullptr;
}

ISoundSystem& SoundSystem::Instance()
{
    static SoundSystemNull silence;
    return installed ? *installed : silence;
}

} // namespace movra::core
