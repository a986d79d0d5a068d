#pragma once

#include <QThread>

namespace movra {

class AudioMixer;

/// Plays a mixer on the default sound output, when there is one. It opens and feeds the device on a thread of its
/// own, so that neither a slow device nor a long frame holds up the other.
class SoundDevice : private QThread
{
public:
    explicit SoundDevice(AudioMixer& mixer);
    ~SoundDevice() override;

private:
    void run() override;

    AudioMixer& _mixer;
};

} // namespace movra
