/*
 * Times the start of a reading from cached sound, the longest frame while a long recording is
 * being prepared, and the filtering of awkward text. The fixture raises a flag when playback
 * starts, and the first two tests step the application until they see it.
 */
#include "bench/Bench.h"
#include "tests/speech/support/SpeechEnvironment.h"

#include <QProcess>

namespace movra::bench {
namespace {

struct SpeechBench : testing::Test, test::SpeechEnvironment
{
    SpeechBench()
    {
        QObject::connect(&*voice, &speech::IVoiceoverManager::AudioPlaybackStarted, [this] { hasStarted = true; });
    }

    bool hasStarted = false;
};

TEST_F(SpeechBench, CachedStart)
{
    CacheSilence("A description", 30);
    Report("speech.cached_start", Milliseconds([&] {
               const Task<> reading = Say("A description");
               EXPECT_TRUE(test::RunUntil([&] { return hasStarted; }));
           }),
           "ms");
}

TEST_F(SpeechBench, LongDecoding)
{
    const QString raw = test::TempPath("noise.raw");
    // Five minutes of 60 seconds with 24,000 samples of two bytes come to 14,400,000 bytes. The
    // rate and the single channel must agree with the arguments given to opusenc.
    QByteArray noise(5 * 60 * 24000 * 2, 0);
    std::ranges::generate(noise, std::minstd_rand());
    test::WriteFile(raw, noise);
    test::WriteFile(CachePath("A lecture") + ".ogg", {});
    ASSERT_EQ(QProcess::execute("opusenc", {"--quiet", "--raw", "--raw-rate", "24000", "--raw-chan", "1", raw,
                                            CachePath("A lecture") + ".ogg"}),
              0);

    Task<> reading;
    double longestFrame = Milliseconds([&] { reading = Say("A lecture"); });
    // The loop also ends when the reading finishes without a sound, so a failure reaches the
    // expectation below instead of hanging.
    while (!hasStarted && reading.IsRunning())
        longestFrame = std::max(longestFrame, Milliseconds([] { test::Frames(); }));
    EXPECT_TRUE(hasStarted);
    Report("speech.decode_5_minutes.longest_frame", longestFrame, "ms");
}

TEST_F(SpeechBench, Filter)
{
    for (const int size : {100000, 1000000}) {
        const int share = size / 5;
        // Only the first share of brackets finds closing partners. The other three kinds of
        // opening stay unclosed to the end of the text.
        const QString text =
            QString(share, '(') + QString(share, ')') + QString(share, '<') + QString(share, '[') + QString(share, '(');
        Report(QString("speech.filter.%1_characters").arg(size),
               Milliseconds([&] { speech::TextToSpeechManager::FilterText(text); }, 5), "ms");
    }
}

} // namespace
} // namespace movra::bench
