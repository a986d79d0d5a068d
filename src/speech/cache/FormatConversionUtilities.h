#pragma once

#include "platform/runtime/Task.h"

#include <vector>

namespace movra::speech {

/// Bytes that are no Ogg Opus stream, or a cache file that holds no samples.
class DamagedAudioError : public Error
{
public:
    using Error::Error;
};

/// Ogg Opus into the voice cache's decoded form, and back into samples; both on a worker thread.
/// That form has no header: little-endian 32-bit floats, one channel, `SAMPLE_RATE` a second.
class FormatConversionUtilities
{
public:
    static constexpr int SAMPLE_RATE = 24000;

    /// Replaces the file in one step, so that it is never short.
    static Task<> ConvertOggBytesToPCMFile(QString filename, QByteArray bytes);
    static Task<std::vector<float>> LoadAudioDataFromPCMFile(QString filename);

    /// The decoded form of a stream, on the calling thread. Throws DamagedAudioError.
    static QByteArray Decode(const QByteArray& ogg);
};

} // namespace movra::speech
