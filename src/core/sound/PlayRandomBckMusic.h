#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

#include <optional>

namespace movra::core {

/// Plays the packed songs at random, one after another, on a source of its own in the music group.
class PlayRandomBckMusic : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(float volume MEMBER _volume)

public:
    void Inject(AudioMixer& mixer) { _audioSource.emplace(mixer); }

    /// Takes the state of a "music on" switch: false silences.
    void Mute(bool isOn) { _audioSource->SetMute(!isOn); }
    /// Switches between silent and audible.
    void PlayAudio() { Mute(_audioSource->Settings().mute); }
    /// Empties the list that all players share; each ends after its current song.
    static void DestroyMusic();

protected:
    void Start() override { Spawn(this, PlayLoop()); }

private:
    Task<> PlayLoop();

    std::optional<AudioSource> _audioSource;
    float _volume = 1;
};

} // namespace movra::core
