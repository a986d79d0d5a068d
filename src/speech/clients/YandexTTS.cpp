/*
 * Turns a speech request into one form-encoded POST and hands back the body of a successful
 * answer. The text, language, voice and key come from the request, while the shared static
 * settings give the speed, emotion, codec and kind of authorization. An answer that is no success
 * yields an empty array; an error while building or sending is logged and thrown on.
 */
#include "speech/clients/YandexTTS.h"

#include "core/log/Log.h"
#include "platform/net/HttpClient.h"
#include "speech/clients/SpeechProtocol.h"

#include <QScopeGuard>

namespace movra::speech {

using core::Log;

YandexTTS::Settings YandexTTS::settings;

namespace {

const QString PREFIX = "[SpeechKit] ";

template <class Enum> QString Spelling(Enum value, const QStringList& spellings)
{
    // The enumerator's number is the index, so each list must keep the order of its enum:
    // SPSpeed::x1_5 is 3 and gives "1.5". A new enumerator needs its spelling at the same place in
    // the list.
    return spellings.at(static_cast<int>(value));
}

HttpRequest Post(const SpeechRequest& request)
{
    const YandexTTS::Settings& settings = YandexTTS::settings;
    const bool usesToken = settings.AuthMode == YandexTTS::SPAuthMode::IAMToken;
    QByteArrayList form;
    const auto add = [&](const QByteArray& name, const QString& value) {
        // Encoding the value keeps & and = in a text from splitting the form: "a&b" is sent as
        // a%26b.
        form += name + '=' + QUrl::toPercentEncoding(value);
    };
    add("text", request.textToVoice);
    add("lang", request.voice.LangCode);
    add("speed", YandexTTS::Speed());
    add("emotion", YandexTTS::Emotion());
    add("voice", request.voice.VoiceCode);
    add("format", YandexTTS::Codec());
    if (usesToken)
        add("folderId", settings.FolderID);
    // Raw samples do not tell their own rate, so it is sent for lpcm alone.
    if (settings.codec == YandexTTS::SPCodec::lpcm)
        add("sampleRateHertz", YandexTTS::SampleRateHertz());

    if (!FitsInHeader(request.key.toUtf8()))
        throw Error("The speech key holds a control character");
    HttpRequest post =
        SpeechPost(SpeechEndpoint("speech.yandexUrl"), "application/x-www-form-urlencoded", form.join('&'));
    post.headers.emplace_back("Authorization", (usesToken ? "Bearer " : "Api-Key ") + request.key.toUtf8());
    return post;
}

} // namespace

QString YandexTTS::Emotion()
{
    return Spelling(settings.emotion, {"neutral", "evil", "good"});
}

QString YandexTTS::Speed()
{
    return Spelling(settings.speed, {"0.1", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"});
}

QString YandexTTS::Codec()
{
    return Spelling(settings.codec, {"lpcm", "oggopus"});
}

QString YandexTTS::SampleRateHertz()
{
    return Spelling(settings.sampleRateHertz, {"48000", "16000", "8000"});
}

QString YandexTTS::Lang()
{
    return Spelling(settings.lang, {"ru-RU", "en-US", "tr-TR"});
}

QString YandexTTS::Voice()
{
    return Spelling(settings.voice, {"oksana", "jane", "omazh", "zahar", "ermil", "silaerkan", "erkanyavas", "alyss",
                                     "nick", "alena", "filipp"});
}

Task<QByteArray> YandexTTS::SynthesizeAudioAsync(SpeechRequest request)
{
    Log::Print(PREFIX + "Try to speak: " + request.textToVoice + " File: " + request.path + '/' + request.filename);
    Log::Print(PREFIX + "Authorization");
    // Runs on every way out, so after a failure "Done." still follows the error line.
    const auto done = qScopeGuard([] { Log::Print(PREFIX + "Done."); });
    try {
        Log::Print(PREFIX + "Response...");
        // Post runs inside the try, so a missing address or an unfit key is logged like a failed
        // connection.
        const HttpResponse response = co_await HttpClient::Send(Post(request));
        LogAnswer(PREFIX, response);
        co_return response.IsSuccess() ? response.body : QByteArray();
    } catch (const Error&) {
        // A progress line as the others: the voice-over says once, as a warning, what failed.
        Log::Print(PREFIX + "something wrong with API!");
        throw;
    }
}

} // namespace movra::speech
