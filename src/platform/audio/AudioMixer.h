#pragma once

#include "platform/audio/Voice.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <mutex>

namespace movra {

/// Sums the playing sources through named groups. The group "Music" has the parameter "MusicVolume", and
/// "MasterVolume" acts on all; they are in decibels, 6 to a doubling, and silent from -60 down.
/// While no device draws sound from it, it advances with the frame loop, so that every sound still ends on time.
class AudioMixer : public QObject
{
public:
    static constexpr float SILENCE_DECIBELS = -60;

    AudioMixer(QString name, QStringList groups);

    static float AmplitudeFromDecibel(float decibels);
    static float DecibelFromAmplitude(float amplitude);

    const QString& Name() const { return _name; }
    const QStringList& Groups() const { return _groups; }

    void SetParameter(const QString& name, float decibels);
    float Parameter(const QString& name) const;

    void SetListener(const AudioListener& listener);

    /// Fills interleaved stereo output. Called by the sound device, on its own thread.
    void Mix(std::span<float> stereo, int sampleRate);

private:
    friend class AudioSource;

    void AdvanceWithoutDevice(double seconds);

    QString _name;
    QStringList _groups;

    mutable std::mutex _mutex;
    QHash<QString, float> _parameters;
    AudioListener _listener;
    std::vector<std::weak_ptr<Voice>> _voices;
    double _secondsSinceMix;
};

} // namespace movra
