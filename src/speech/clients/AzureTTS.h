#pragma once

#include "speech/clients/ITextToSpeechProvider.h"

#include <QUrl>

namespace movra::speech {

/// Microsoft Azure Speech: trades the key for a token, then sends SSML. One request runs at a time in the whole
/// process.
class AzureTTS : public ITextToSpeechProvider
{
public:
    Task<QByteArray> SynthesizeAudioAsync(SpeechRequest request) override;

    /// Empty when the key is refused, or the answer is nothing that could stand in a header.
    static Task<QByteArray> FetchTokenAsync(QUrl fetchUri, QString subscriptionKey);
};

} // namespace movra::speech
