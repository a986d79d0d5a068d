#pragma once

#include "speech/clients/ITextToSpeechProvider.h"

namespace movra::speech {

/// Google Cloud Text-to-Speech: one JSON request, with the audio in its answer as base64.
class GoogleCloudTTS : public ITextToSpeechProvider
{
public:
    Task<QByteArray> SynthesizeAudioAsync(SpeechRequest request) override;
};

} // namespace movra::speech
