#include "platform/audio/AudioClip.h"

#include "platform/system/Files.h"

#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace movra {

namespace {

constexpr qsizetype CHUNK_HEADER_SIZE = 8;

/// The content of the first chunk of a kind, or nothing.
QByteArray FindChunk(const QByteArray& wave, QByteArrayView kind)
{
    for (qsizetype at = 12; at + CHUNK_HEADER_SIZE <= wave.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(wave.data() + at + 4);
        if (QByteArrayView(wave).sliced(at, 4) == kind)
            return wave.mid(at + CHUNK_HEADER_SIZE, size);
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return {};
}

} // namespace

AudioClip::AudioClip(QString name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate)
{
    if (channels < 1 || channels > 2 || sampleRate <= 0)
        throw Error(QString("Can't play %1: %2 channels at %3 Hz").arg(_name).arg(channels).arg(sampleRate));
}

AudioClipPtr AudioClip::Create(QString name, std::vector<float> samples, int channels, int sampleRate)
{
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

AudioClipPtr AudioClip::LoadWave(const QString& path)
{
    const QByteArray wave = ReadFile(path);
    const QByteArray format = FindChunk(wave, "fmt ");
    const auto field = [&](int offset) { return qFromLittleEndian<quint16>(format.data() + offset); };
    if (!wave.startsWith("RIFF") || format.size() < 16 || field(0) != 1 || field(14) != 16)
        throw Error(path + " is not a WAVE file of 16-bit samples");

    const QByteArray data = FindChunk(wave, "data");
    std::vector<float> samples(data.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(data.data() + 2 * i)) / 32768;
    return Create(QFileInfo(path).baseName(), std::move(samples), field(2),
                  qFromLittleEndian<qint32>(format.data() + 4));
}

float AudioClip::SampleAt(double frame, int side) const
{
    const auto before = size_t(frame);
    const size_t after = std::min(before + 1, FrameCount() - 1);
    const int channel = std::min(side, _channels - 1);
    return std::lerp(_samples[before * _channels + channel], _samples[after * _channels + channel],
                     float(frame - before));
}

} // namespace movra
