/*
 * Speaks a text through Azure in two requests: one trades the subscription key for a token, the
 * other posts the SSML with that token and returns the audio. An HTTP failure in either is logged
 * and gives empty audio.
 */
#include "speech/clients/AzureTTS.h"

#include "core/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Async.h"
#include "speech/clients/SpeechProtocol.h"

namespace movra::speech {

using core::Log;

namespace {

QByteArray Ssml(const SpeechRequest& request)
{
    // A single `arg` call fills in all four values at once, so a "%1" within the spoken text is
    // not replaced in turn.
    return QString(R"(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang="%1">)"
                   R"(<voice name="%2"><prosody rate="%3">%4</prosody></voice></speak>)")
        .arg(request.voice.LangCode.toHtmlEscaped(), request.voice.VoiceCode.toHtmlEscaped(),
             SpeedText(request.voice.Speed), MarkUpPauses(request.textToVoice, R"(<break time="200ms"/>)"))
        .toUtf8();
}

void LogStatus(const HttpResponse& response)
{
    Log::Print(HttpStatusName(response.status) + " - " + response.reason);
}

} // namespace

Task<QByteArray> AzureTTS::SynthesizeAudioAsync(SpeechRequest request)
{
    // Being static, the gate is shared by all instances. The slot is held until the coroutine ends
    // and so covers both requests.
    static Semaphore gate;
    const Semaphore::Slot turn = co_await gate.Acquire();
    // A failure is passed on; the voice-over says what failed.
    const QByteArray token = co_await FetchTokenAsync(SpeechEndpoint("speech.azureTokenUrl"), request.key);
    if (token.isEmpty())
        co_return QByteArray();

    HttpRequest post = SpeechPost(SpeechEndpoint("speech.azureUrl"), PLAIN_TEXT, Ssml(request));
    post.headers.emplace_back("Authorization", token);
    // Ogg Opus is the one format that FormatConversionUtilities::Decode accepts.
    post.headers.emplace_back("X-Microsoft-OutputFormat", "ogg-24khz-16bit-mono-opus");
    post.headers.emplace_back("User-Agent", "Movra");
    const HttpResponse response = co_await HttpClient::Send(post);
    LogStatus(response);
    co_return response.IsSuccess() ? response.body : QByteArray();
}

Task<QByteArray> AzureTTS::FetchTokenAsync(QUrl fetchUri, QString subscriptionKey)
{
    // A key that does not fit in a header ends the attempt before a request is sent.
    if (!FitsInHeader(subscriptionKey.toUtf8()))
        co_return QByteArray();
    HttpRequest post = SpeechPost(fetchUri, PLAIN_TEXT, {});
    post.headers.emplace_back("Ocp-Apim-Subscription-Key", subscriptionKey.toUtf8());
    const HttpResponse response = co_await HttpClient::Send(post);
    // The body is the token itself and becomes a header value in the next request, hence the
    // second condition.
    if (response.IsSuccess() && FitsInHeader(response.body))
        co_return response.body;
    LogStatus(response);
    co_return QByteArray();
}

} // namespace movra::speech
