#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace movra {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Decoded sound: interleaved samples in [-1, 1] of one or two channels.
class AudioClip
{
public:
    /// Throws Error for a channel count or a rate that can't be played.
    AudioClip(QString name, std::vector<float> samples, int channels, int sampleRate);

    static AudioClipPtr Create(QString name, std::vector<float> samples, int channels, int sampleRate);

    /// Reads a WAVE file of 16-bit samples. Throws Error. Safe on any thread.
    static AudioClipPtr LoadWave(const QString& path);

    const QString& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t FrameCount() const { return _samples.size() / _channels; }
    double Length() const { return double(FrameCount()) / _sampleRate; }
    const std::vector<float>& Samples() const { return _samples; }

    /// The sample at a fractional frame of the left (0) or right (1) side; a mono clip serves both.
    float SampleAt(double frame, int side) const;

private:
    QString _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

} // namespace movra
