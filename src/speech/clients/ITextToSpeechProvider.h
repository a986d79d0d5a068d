#pragma once

#include "platform/runtime/Task.h"
#include "speech/cache/VoiceConfig.h"

namespace movra::speech {

struct SpeechRequest
{
    QString textToVoice;
    /// Where the audio will be kept; for the log only.
    QString path;
    QString filename;
    LanguageVoiceData voice;
    QString key;
};

/// A client of one cloud speech service. Its address comes from the installation's settings.
class ITextToSpeechProvider
{
public:
    virtual ~ITextToSpeechProvider() = default;

    /// An Ogg Opus stream; empty when the service refuses. Fails when it cannot be reached.
    virtual Task<QByteArray> SynthesizeAudioAsync(SpeechRequest request) = 0;
};

} // namespace movra::speech
