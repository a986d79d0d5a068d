/*
 * Runs speech synthesis against a local server that plays both the speech services and the shared
 * file store. A text is looked up in the local audio folder, then in the shared store, and only
 * then synthesised. The tests read the server's record of requests to see which of these steps
 * were really taken. Faults can be switched on at the server to show that a failure leaves nothing
 * behind in either cache.
 */
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"
#include "speech/cache/FormatConversionUtilities.h"
#include "speech/clients/YandexTTS.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/platform/support/StandIn.h"
#include "tests/speech/support/SpeechEnvironment.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace movra::speech {
namespace {

using namespace test;

struct Synthesis : testing::Test, SpeechEnvironment
{
    Synthesis()
    {
        titleData.urlData = server.UrlData();
        // The same answer of the server supplies both the addresses and the keys of the store.
        store.Init(FromJson<content::S3UrlData>(server.UrlData()), FromJson<content::S3SecretData>(server.UrlData()));
        core::AppData::IsInternetAvailable = true;
    }

    // The settings are static, so a changed sign-in mode would otherwise carry over into the next
    // test.
    ~Synthesis() override { YandexTTS::settings = {}; }

    Task<core::SoundDefPtr> Fetch(const QString& text)
    {
        // The language is read at the time of the call, so a test has to change the locale before
        // fetching.
        const QString code = language.SelectedLocaleCode();
        return speech.GetSpeech(directoryPath.Audio() + code, "AudioCache/Courses/" + code, VoiceId(text), text, "7",
                                true);
    }

    // Only for texts that do get speech: the result is dereferenced without a check, and a failure
    // comes out as an exception.
    double Seconds(const QString& text) { return Await(Fetch(text))->clips.at(0)->Length(); }
    QStringList Syntheses() { return FromJson<QStringList>(server.Command("syntheses")); }
    QString SharedPath(const QString& text)
    {
        // The locale and voice are written out, so this path fits only texts fetched in English.
        return server.BucketPath("AudioCache/Courses/en/en_US_A/7/" + VoiceId(text) + ".ogg");
    }

    StandIn server;
};

TEST_F(Synthesis, EachServiceGetsItsOwnForm)
{
    // One text with "&", "<", a comma and a point shows how each form escapes it. It is
    // percent-encoded in the first, plain in the second and XML in the last two, where the comma
    // and the point also become breaks, even inside 3.14.
    const std::vector<std::pair<QString, QString>> cases = {
        {"ru", "text=A%26B%2C%203.14%3C&lang=ru-RU&speed=1.0&emotion=good&voice=alena&format=oggopus"},
        {"en",
         R"({"input":{"text":"A&B, 3.14<"},"voice":{"languageCode":"en-US","name":"en-US-A","ssmlGender":"FEMALE"},)"
         R"("audioConfig":{"audioEncoding":"OGG_OPUS","speakingRate":"1","sampleRateHertz":"48000"}})"},
        {"fr",
         R"({"input":{"ssml":"<speak>A&amp;B<break strength=\"x-weak\"/> 3<break strength=\"weak\"/>14&lt;</speak>"},)"
         R"("voice":{"languageCode":"fr-FR","name":"fr-A","ssmlGender":"FEMALE"},)"
         R"("audioConfig":{"audioEncoding":"OGG_OPUS","speakingRate":"1.25","sampleRateHertz":"48000"}})"},
        {"de",
         R"(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang="de-DE"><voice name="de-A">)"
         R"(<prosody rate="0.9">A&amp;B<break time="200ms"/> 3<break strength="weak"/>14&lt;</prosody></voice></speak>)"},
    };
    for (const auto& [code, body] : cases) {
        language.TryChangeLocale(code);
        EXPECT_GT(Seconds("A&B, 3.14<"), 0.5);
        EXPECT_EQ(Syntheses().last(), body);
    }

    language.TryChangeLocale("ru");
    YandexTTS::settings.AuthMode = YandexTTS::SPAuthMode::IAMToken;
    EXPECT_THROW(Seconds("The stand-in takes keys, not tokens"), Error);
}

TEST_F(Synthesis, ATextIsSynthesisedOnceForAllDevices)
{
    const QString text = "The piston goes down.";
    const double length = Seconds(text);
    // The upload to the store goes on after the speech has been returned, so the test has to wait
    // for the file.
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(SharedPath(text)); }));

    // Without its local folder this device is like a new one. The count of one synthesis shows
    // that the speech now came from the store.
    QDir(directoryPath.Audio()).removeRecursively();
    EXPECT_EQ(Seconds(text), length);
    EXPECT_EQ(Syntheses().size(), 1);

    // Without title data or network, a damaged decoded file is made again from the encoded one.
    core::AppData::IsInternetAvailable = false;
    titleData.urlData = nullptr;
    WriteFile(CachePath(text) + ".pcm", QByteArray(10, 0));
    EXPECT_EQ(Seconds(text), length);
    // Offline and without a cached file the result is null, not an exception.
    EXPECT_FALSE(Await(Fetch("Never heard")));

    const QByteArray ogg = movra::ReadFile(CachePath(text) + ".ogg");
    EXPECT_THROW(FormatConversionUtilities::Decode(ogg.chopped(5)), DamagedAudioError);
    QFile::remove(CachePath(text) + ".pcm");
    WriteFile(CachePath(text) + ".ogg", "not audio");
    EXPECT_THROW(Seconds(text), DamagedAudioError);
    // The damaged file is deleted along with the error, so a later request does not run into it
    // again.
    EXPECT_FALSE(QFile::exists(CachePath(text) + ".ogg"));
}

TEST_F(Synthesis, AFailingServicePoisonsNoCacheAndLeaksNoKey)
{
    // Each failure is one warning, whichever service and whatever went wrong.
    core::Console console;
    core::Log::Init(&console);
    // The log holds a pointer to the local console. The guard is declared after the console and so
    // runs before it is destroyed, even when an ASSERT leaves the test early.
    const auto detach = qScopeGuard([] { core::Log::Shutdown(); });
    for (const char* code : {"ru", "en", "de"}) {
        language.TryChangeLocale(code);
        for (const char* fault : {"status", "html", "empty", "cut", "drop"}) {
            // The services are reached under different paths, so each fault is set for both.
            server.Fault("synthesize", fault, 500);
            server.Fault("cognitiveservices", fault, 500);
            // The mark is set just before the attempt, so warnings of earlier rounds are not
            // counted.
            const ConsoleMark mark(console);
            Await(Say("Hello"));
            const QStringList said = mark.AboveInformation();
            ASSERT_EQ(said.size(), 1) << code << ' ' << fault << ": " << qPrintable(said.join('\n'));
            EXPECT_TRUE(said[0].startsWith("Warning: No speech for \"Hello\"")) << code << ' ' << fault;
            server.ClearFaults();
        }
    }
    EXPECT_FALSE(QDirIterator(directoryPath.Audio(), QDir::Files, QDirIterator::Subdirectories).hasNext());
    // No upload was tried either, so a bad answer cannot reach other devices through the store.
    EXPECT_THAT(server.Requests("PUT"), testing::IsEmpty());
    // Searching for the last 16 characters also finds a key that was logged only in part.
    for (const char* key : {"YandexAuthToken", "GoogleAuthToken", "AzureSubKey"})
        EXPECT_EQ(CountLogged(Field<QString>(server.UrlData(), key).right(16)), 0);
}

TEST_F(Synthesis, ARefusedTokenIsNotSentOnAndReleasesTheGate)
{
    language.TryChangeLocale("de");
    titleData.urlData["AzureSubKey"] = "wrong";
    EXPECT_THROW(Seconds("Eins"), Error);
    // The key is already refused when the token is requested, so the speech request is never sent.
    EXPECT_THAT(server.Requests("cognitiveservices"), testing::IsEmpty());

    titleData.urlData = server.UrlData();
    server.ClearRequests();
    // Two requests now overlap. Their calls still reach the server in pairs of token and speech,
    // one pair after the other, and neither would finish if the failed attempt above had kept the
    // gate closed.
    auto second = Fetch("Zwei");
    EXPECT_GT(Seconds("Eins"), 0);
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_THAT(server.Requests("POST"),
                testing::ElementsAre("POST /sts/v1.0/issuetoken 200", "POST /cognitiveservices/v1 200",
                                     "POST /sts/v1.0/issuetoken 200", "POST /cognitiveservices/v1 200"));
}

} // namespace
} // namespace movra::speech
