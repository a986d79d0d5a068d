/*
 * Plays sounds through a pool of emitters that Init creates. Play takes an idle emitter or steals
 * a busy one, gives it a new sequence number and returns a handle with that number. The other
 * calls find the emitter again through EmitterOf, which rejects handles whose number is outdated.
 * Update sets the volumes and the listener, then advances the playing emitters. Init has to come
 * before Update, which uses the mixer without checking for it.
 */
#include "core/sound/SoundSystemBase.h"

#include "core/log/Log.h"
#include "core/sound/SoundEmitter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/system/IDisplay.h"
#include "platform/world/Node.h"

#include <QRandomGenerator>

namespace movra::core {

namespace {

constexpr double FOCUS_FADE_SECONDS = 0.5;
constexpr int MAX_EMITTERS = 256;
constexpr int NO_EMITTER = -1;

/// The values of "sound.mute". Any other one follows the focus, like -1.
constexpr int FOLLOW_FOCUS = -1;
constexpr int MUTED = 0;
constexpr int ALWAYS_PLAYING = 1;

// Keeps a configured value outside 0 to 1 from amplifying the sound or giving a negative
// amplitude.
float VolumeOf(const ConfigVar& variable)
{
    return std::clamp(variable.FloatValue(), 0.0f, 1.0f);
}

} // namespace

SoundSystemBase::SoundSystemBase(IDisplay& display) : _display(display) {}

SoundSystemBase::~SoundSystemBase() = default;

void SoundSystemBase::Init(AudioMixer& mixer)
{
    _audioMixer = &mixer;
    Log::Print("SoundSystem using mixer: " + mixer.Name());
    // Handles from before this point stop resolving, as their emitters are destroyed. With a
    // configured count of 0 or less the pool stays empty and Play gives null handles.
    _emitters.clear();
    for (int i = 0; i < std::min(SoundSystem::soundNumEmitters.IntValue(), MAX_EMITTERS); ++i)
        _emitters.push_back(std::make_shared<SoundEmitter>(mixer));
}

void SoundSystemBase::SetCurrentListener(const Node* listener)
{
    _currentListener = listener;
}

SoundHandle SoundSystemBase::Play(SoundDefPtr soundDef)
{
    if (!soundDef)
        Log::PrintWarning("Trying to play null soundDef");
    else if (soundDef->spatialBlend > 0)
        Log::PrintWarning("Playing 3d " + soundDef->name + " sound at 0,0,0");
    // A null definition is passed on as well, and the overload answers it with the null handle.
    return Play(std::move(soundDef), glm::dvec3(0));
}

SoundHandle SoundSystemBase::Play(SoundDefPtr soundDef, const Node& parent)
{
    const SoundHandle handle = Play(std::move(soundDef), parent.Position());
    // The parent can only be set after Play, because allocating the emitter frees it and thereby
    // clears its parent. From then on each Update moves the sound along with the node.
    if (SoundEmitter* emitter = EmitterOf(handle))
        emitter->parent = &parent;
    return handle;
}

SoundHandle SoundSystemBase::Play(SoundDefPtr soundDef, const glm::dvec3& position)
{
    // A null definition is sorted out before the allocation, so that it cannot cost another sound
    // its emitter.
    const int index = soundDef ? AllocEmitter() : NO_EMITTER;
    if (index == NO_EMITTER)
        return {};
    SoundEmitter& emitter = *_emitters[index];
    // Has to precede StartSource, which carries the position over into the new settings.
    emitter.source.SetPosition(position);
    // The upper bound is excluded and must exceed the lower one, hence the separate case for equal
    // values. A range of 2 to 5 gives 2, 3 or 4, while 2 to 2 gives 2.
    emitter.repeatCount = soundDef->repeatMin < soundDef->repeatMax
                              ? QRandomGenerator::global()->bounded(soundDef->repeatMin, soundDef->repeatMax)
                              : soundDef->repeatMin;
    emitter.playing = true;
    emitter.soundDef = std::move(soundDef);
    emitter.StartSource();
    return {index, emitter.seqId, _emitters[index]};
}

int SoundSystemBase::AllocEmitter()
{
    const auto idle = std::ranges::find(_emitters, false, &SoundEmitter::playing);
    const int index = idle != _emitters.end() ? int(idle - _emitters.begin()) : FindEmitterToSteal();
    if (index == NO_EMITTER) {
        Log::Print("Unable to allocate sound emitter!");
        return NO_EMITTER;
    }
    // Needed for a stolen emitter, whose old sound, parent and fade would otherwise carry over
    // into the new one.
    _emitters[index]->Free();
    // Numbers start at 1, so a handle to the emitter at index 0 still differs from the null
    // handle.
    _emitters[index]->seqId = _sequenceId++;
    return index;
}

// Picks the sound with the highest score, which is its distance to the listener, halved if it
// follows a node. A free sound 10 units away scores 10 and is taken before a followed one 16 units
// away, which scores 8. Looping sounds are passed over, so the result is NO_EMITTER if all of them
// loop.
int SoundSystemBase::FindEmitterToSteal()
{
    int best = NO_EMITTER;
    // Below the 0 of a sound without spatial blend, so that such a sound can still be taken when
    // nothing scores higher. On a tie the first one stays chosen.
    double bestScore = -1;
    for (int index = 0; index < int(_emitters.size()); ++index) {
        SoundEmitter& emitter = *_emitters[index];
        // Brings the position up to date, as the node may have moved since the last Update.
        emitter.FollowParent();
        const AudioSettings& settings = emitter.source.Settings();
        const double score = settings.spatialBlend == 0 ? 0 : DistanceToListener(emitter) * (emitter.parent ? 0.5 : 1);
        if (!settings.loop && score > bestScore) {
            best = index;
            bestScore = score;
        }
    }
    return best;
}

void SoundSystemBase::Pause(const SoundHandle& handle)
{
    if (SoundEmitter* emitter = EmitterOf(handle)) {
        emitter->isPaused = true;
        emitter->source.Pause();
    }
}

void SoundSystemBase::Resume(const SoundHandle& handle)
{
    if (SoundEmitter* emitter = EmitterOf(handle)) {
        emitter->source.Resume();
        emitter->isPaused = false;
    }
}

void SoundSystemBase::UpdatePosition(const SoundHandle& handle, const glm::dvec3& position)
{
    if (SoundEmitter* emitter = EmitterOf(handle))
        emitter->source.SetPosition(position);
    else
        Log::PrintWarning("Trying to reposition invalid soundhandle");
}

bool SoundSystemBase::IsValid(const SoundHandle& handle) const
{
    return EmitterOf(handle) != nullptr;
}

SoundEmitter* SoundSystemBase::EmitterOf(const SoundHandle& handle) const
{
    // An expired or null handle locks to a null pointer, which no emitter in the pool equals.
    const auto found = std::ranges::find(_emitters, handle.emitter_src.lock());
    // The number tells playbacks on the same emitter apart. If sound 7 has ended and the emitter
    // now plays sound 8, a handle with 7 gives null.
    return found != _emitters.end() && (*found)->seqId == handle.seq ? found->get() : nullptr;
}

void SoundSystemBase::Stop(const SoundHandle& handle, double fadeOutSeconds)
{
    SoundEmitter* emitter = EmitterOf(handle);
    if (!emitter) {
        Log::PrintWarning("SoundSystem.Stop(): invalid SoundHandle");
        return;
    }
    // Nothing is stopped here: the next Update finds a value of 0 and kills the sound. For a fade
    // the value is first set to 1, from where MoveTo starts, so a fade of 2 seconds is at half
    // amplitude after 1 second.
    emitter->fadeToKill.SetValue(fadeOutSeconds > 0 ? 1 : 0);
    if (fadeOutSeconds > 0)
        emitter->fadeToKill.MoveTo(0, fadeOutSeconds);
}

void SoundSystemBase::Update()
{
    UpdateVolumes();
    _audioMixer->SetListener(Listener());
    for (const auto& emitter : _emitters) {
        if (emitter->playing)
            emitter->Update();
    }
    if (SoundSystem::soundDebug.IntValue() > 0)
        LogState();
}

void SoundSystemBase::UpdateVolumes()
{
    const int mute = SoundSystem::soundMute.IntValue();
    const bool focus = _display.HasFocus();
    // The fade begins only in the call that sees the focus change. Starting it in every call would
    // keep moving its end time ahead.
    if (std::exchange(_focus, focus) != focus && mute == FOLLOW_FOCUS)
        _masterVolume.MoveTo(focus ? 1 : 0, FOCUS_FADE_SECONDS);
    if (std::exchange(_prevMuteVal, mute) != mute)
        Log::Print(mute == MUTED ? "AUDIO MUTED" : "AUDIO PLAYING");

    // Volumes are handled as amplitudes here, while the mixer's parameters take decibels.
    const auto set = [this](const QString& parameter, float amplitude) {
        _audioMixer->SetParameter(parameter, AudioMixer::DecibelFromAmplitude(amplitude));
    };
    // Muting and focus act on the master volume alone. When the focus is lost, the fade is at 0.5
    // after 0.25 seconds, and a master volume of 0.8 then gives 0.4.
    const float audible = mute == MUTED ? 0 : mute == ALWAYS_PLAYING ? 1 : _masterVolume.GetValue();
    set("MasterVolume", audible * VolumeOf(SoundSystem::soundMasterVol));
    set("MusicVolume", VolumeOf(SoundSystem::soundMusicVol));
    set("SFXVolume", VolumeOf(SoundSystem::soundSFXVol));
    set("UIVolume", VolumeOf(SoundSystem::soundUIVol));
    set("NarrativeVolume", VolumeOf(SoundSystem::soundNarrativeVol));
}

AudioListener SoundSystemBase::Listener() const
{
    // The pointer turns null when the listener's node is destroyed, and the default listener takes
    // over.
    return _currentListener ? AudioListener{_currentListener->Position(), _currentListener->Right()} : AudioListener{};
}

double SoundSystemBase::DistanceToListener(const SoundEmitter& emitter) const
{
    return glm::distance(emitter.source.Settings().position, Listener().position);
}

void SoundSystemBase::LogState() const
{
    const QStringList& groups = _audioMixer->Groups();
    for (const QString& group : groups)
        Log::Print(QString("group: %1 %2").arg(group).arg(groups.indexOf(group)));
    Log::Print(QString("Num audios %1").arg(std::ranges::count(_emitters, true, &SoundEmitter::playing)));
    for (int index = 0; const auto& emitter : _emitters) {
        // A sound without a parent counts as active, one whose parent has been destroyed does not.
        const bool isActive = !emitter->parent || (*emitter->parent && (*emitter->parent)->IsActiveInHierarchy());
        Log::Print(QString("Emitter %1  %2 %3 %4")
                       .arg(QString::number(index++), emitter->playing ? emitter->soundDef->name : "<n/a>",
                            isActive ? "act" : "nact", emitter->playing ? "Mixer: " + _audioMixer->Name() : ""));
    }
    // Without a listener the distances below would be measured from the default position, so they
    // are left out.
    if (!_currentListener) {
        Log::Print("No AudioListener?");
        return;
    }
    for (const auto& emitter : _emitters) {
        if (emitter->playing)
            Log::Print(emitter->soundDef->name + " (" + QString::number(DistanceToListener(*emitter), 'f', 1) + ")");
    }
}

} // namespace movra::core
