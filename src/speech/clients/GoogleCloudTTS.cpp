/*
 * Speaks a text through Google's speech service in one request. Post builds the JSON body and puts
 * the key into the query, and AudioContent unpacks the audio from the JSON answer. The steps are
 * logged as they are reached.
 */
#include "speech/clients/GoogleCloudTTS.h"

#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "speech/clients/SpeechProtocol.h"

#include <QScopeGuard>

namespace movra::speech {

using core::Log;

namespace {

const QString PREFIX = "[GoogleTextToSpeech] ";

Json SynthesisInput(const SpeechRequest& request)
{
    // A voice without SSML gets the text as it stands, with no pauses marked.
    if (!request.voice.UseSSML)
        return {{"text", request.textToVoice}};
    return {{"ssml", "<speak>" + MarkUpPauses(request.textToVoice, R"(<break strength="x-weak"/>)") + "</speak>"}};
}

HttpRequest Post(const SpeechRequest& request)
{
    const LanguageVoiceData& voice = request.voice;
    // The 48000 Hz asked for need not match SAMPLE_RATE, as an Opus decoder puts out the rate it
    // was created with.
    const Json body = {
        {"input", SynthesisInput(request)},
        {"voice", {{"languageCode", voice.LangCode}, {"name", voice.VoiceCode}, {"ssmlGender", "FEMALE"}}},
        {"audioConfig",
         {{"audioEncoding", "OGG_OPUS"}, {"speakingRate", SpeedText(voice.Speed)}, {"sampleRateHertz", "48000"}}},
    };
    QUrl url = SpeechEndpoint("speech.googleUrl");
    // Encoding keeps a character such as "&" in the key from starting another parameter.
    url.setQuery("key=" + QUrl::toPercentEncoding(request.key), QUrl::StrictMode);
    return SpeechPost(url, PLAIN_TEXT, WriteJson(body));
}

QByteArray AudioContent(const QByteArray& answer)
{
    const QByteArray base64 = Field<QString>(ParseJson(answer, "The speech answer"), "audioContent").toLatin1();
    // By default Qt skips invalid characters, which would pass on damaged audio; this option
    // reports them instead.
    const auto audio = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!audio)
        throw Error("The speech answer holds no base64");
    return *audio;
}

} // namespace

Task<QByteArray> GoogleCloudTTS::SynthesizeAudioAsync(SpeechRequest request)
{
    Log::Print(PREFIX + "Try to speak: " + request.textToVoice + " File: ");
    Log::Print(PREFIX + "Authorization");
    Log::Print(PREFIX + "Voice - " + request.voice.VoiceCode + " Language - " + request.voice.LangCode);
    // Runs on every way out, be it success, an HTTP failure or an exception.
    const auto done = qScopeGuard([] { Log::Print(PREFIX + "Done."); });
    try {
        Log::Print(PREFIX + "Response...");
        const HttpResponse response = co_await HttpClient::Send(Post(request));
        LogAnswer(PREFIX, response);
        // Synthesize turns the empty result into an error.
        if (!response.IsSuccess())
            co_return QByteArray();
        Log::Print(PREFIX + "Content...");
        co_return AudioContent(response.body);
    } catch (const Error&) {
        // A progress line as the others: the voice-over says once, as a warning, what failed.
        Log::Print(PREFIX + "something wrong with API!");
        throw;
    }
}

} // namespace movra::speech
