#include "platform/audio/SoundDevice.h"

#include "platform/audio/AudioMixer.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace movra {

namespace {

constexpr int SAMPLE_RATE = 48000;
constexpr int CHANNELS = 2;
constexpr qint64 FRAME_BYTES = CHANNELS * sizeof(qint16);
constexpr qint64 BUFFER_BYTES = SAMPLE_RATE / 12 * FRAME_BYTES;

/// The mixer as an endless stream of 16-bit stereo frames.
class MixerStream : public QIODevice
{
public:
    explicit MixerStream(AudioMixer& mixer) : _mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return BUFFER_BYTES; }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 frames = std::min(maxSize, BUFFER_BYTES) / FRAME_BYTES;
        _mixed.resize(frames * CHANNELS);
        _mixer.Mix(_mixed, SAMPLE_RATE);
        std::ranges::transform(_mixed, reinterpret_cast<qint16*>(data),
                               [](float sample) { return qint16(sample * 32767); });
        return frames * FRAME_BYTES;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    AudioMixer& _mixer;
    std::vector<float> _mixed;
};

} // namespace

SoundDevice::SoundDevice(AudioMixer& mixer) : _mixer(mixer)
{
    start();
}

SoundDevice::~SoundDevice()
{
    quit();
    wait();
}

void SoundDevice::run()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qInfo("No sound device: sounds play silently");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(CHANNELS);
    format.setSampleFormat(QAudioFormat::Int16);

    MixerStream stream(_mixer);
    QAudioSink sink(output, format);
    sink.setBufferSize(BUFFER_BYTES);
    sink.start(&stream);
    exec();
}

} // namespace movra
