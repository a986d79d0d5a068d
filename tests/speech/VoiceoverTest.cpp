/*
 * Plays short silent recordings through the real voiceover manager and checks which of its
 * playback signals arrive and in what order. The fixture caches one-second and two-second clips
 * under different texts, so the duration of the current handle tells which text is playing. `Hear`
 * empties the event list before it asks for a text, so later expectations count from that request
 * on. The last test needs no fixture and checks how text and file names are filtered.
 */
#include "core/config/AppData.h"
#include "platform/system/Files.h"
#include "tests/speech/support/SpeechEnvironment.h"

#include <gmock/gmock.h>

namespace movra::speech {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

struct Voiceover : testing::Test, SpeechEnvironment
{
    Voiceover()
    {
        CacheSilence("one", 1);
        CacheSilence("two", 2);
        QObject::connect(&*voice, &IVoiceoverManager::AudioPlaybackStarted, &owner, [this] { events << "started"; });
        QObject::connect(&*voice, &IVoiceoverManager::AudioPlaybackEnded, &owner, [this] { events << "ended"; });
        QObject::connect(&*voice, &IVoiceoverManager::AudioPlaybackStopped, &owner, [this] { events << "stopped"; });
    }

    void Hear(const QString& text)
    {
        events.clear();
        Spawn(&owner, Say(text));
        ASSERT_TRUE(RunUntil([&] { return !events.isEmpty(); }));
    }

    QStringList events;
    // Declared after `events` and so destroyed before it: the connections made with it as context
    // are gone before the list they write to.
    QObject owner;
};

TEST_F(Voiceover, TheNewestTextWinsAndIsNotRepeated)
{
    Task<> overtaken = Say("one");
    Hear("two");
    Await(std::move(overtaken));
    EXPECT_EQ(voice->GetCurrentVoiceOverHandle().GetDurationInSeconds(), 2);
    EXPECT_THAT(events, ElementsAre("started"));

    // The one-second clip ends within the 3 seconds. The second request for the same text must
    // then add no further "started".
    Hear("one");
    Advance(3s);
    Await(Say("one"));
    EXPECT_THAT(events, ElementsAre("started", "ended"));
    EXPECT_EQ(CountLogged("VoiceOverCancelled "), 1);
}

TEST_F(Voiceover, APauseHoldsTheEndBackAndStaleHandlesAreLeftAlone)
{
    voice->PauseCurrentSound();
    Await(voice->ResumeCurrentSound());
    Hear("one");
    Advance(0.6);
    voice->PauseCurrentSound();
    Advance(5s);
    const Task<> rest = voice->ResumeCurrentSound();
    // The clip lasts 1 second: 0.6 before the pause and 0.6 after it pass its end, while the 5
    // seconds in between must not count.
    Advance(0.6);
    EXPECT_THAT(events, ElementsAre("started", "started", "ended"));

    voice->PauseCurrentSound();
    Await(voice->ResumeCurrentSound());
    EXPECT_EQ(events.size(), 3);

    Hear("two");
    voice->PauseCurrentSound();
    voice->StopCurrentVoiceover();
    Await(voice->ResumeCurrentSound());
    Advance(3s);
    EXPECT_THAT(events, ElementsAre("started", "stopped"));
}

TEST_F(Voiceover, ATextThatWasStoppedOnItsWayOrStayedSilentCanBeAskedForAgain)
{
    Task<> stopped = Say("one");
    voice->StopCurrentVoiceover();
    Await(std::move(stopped));
    EXPECT_THAT(events, IsEmpty());
    Hear("one");

    // Nothing is cached for "three" and the environment is offline, so the request fails. That
    // failure must not mark the text as already spoken.
    Await(Say("three"));
    EXPECT_TRUE(voice->IsNoInternetMsgShow());
    CacheSilence("three", 1);
    Hear("three");

    language.TryChangeLocale("xx");
    // Said once, as a warning: nothing is left to handle it.
    Await(Say("two"));
    EXPECT_EQ(CountLogged("No speech for \"two\""), 1);
    EXPECT_FALSE(speech.CheckTextToSpeechAvailable());
    language.TryChangeLocale("en");
    Hear("two");
}

TEST_F(Voiceover, TheSwitchSilencesAndSpeaksTheNewestTextAgain)
{
    Hear("one");
    Settings().SetMasterSoundVolume(0);
    Await(Say("two"));
    EXPECT_THAT(events, ElementsAre("started", "stopped"));
    EXPECT_TRUE(movra::ReadFile(directoryPath.k_UserConfigFilename()).contains("speech.active \"0\""));

    // "two" was asked for while the sound was off, so it is the text that must come back, not the
    // interrupted "one".
    Settings().SetTTSEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(voice->GetCurrentVoiceOverHandle().GetDurationInSeconds(), 2);
}

TEST_F(Voiceover, TooManyCharactersInFlightAreRefused)
{
    const QString lecture(5000, 'a');
    CacheSilence(lecture, 1);
    // No event is delivered, so the first text stays on its way.
    Task<> first = Say(lecture);
    Task<> second = Say("one");
    EXPECT_TRUE(second.IsRunning());
    FrameLoop::Instance().Step(30ms);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(CountLogged("No speech for \"one\": Too many characters sent to text to speech!"), 1);
    Await(std::move(first));
    Hear("one");
}

TEST(SpeechText, TheFilterDropsMarkupAndBrackets)
{
    // An unmatched bracket stays, as in "((a) b", which keeps one "(". Round brackets may span a
    // line break, square ones may not.
    const std::vector<std::pair<QString, QString>> cases = {
        {"<b>Piston</b> (a (b) c) moves [1].", "Piston  moves ."},
        {"&quot;x&quot; ((a) b", "\"x\" ( b"},
        {"a) (b\nc) 1 < 2\n<i>3 > 2 [\n]", "a)  1 < 2\n3 > 2 [\n]"},
        {QString(50000, '(') + QString(50000, ')') + QString(50000, '<'), QString(50000, '<')},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(TextToSpeechManager::FilterText(text), spoken);
    // The leading space goes, "/" and ":" become "_", and the result is cut to 50 characters: 4
    // and 46.
    EXPECT_EQ(VoiceoverManager::FilterFileName(" a/b:" + QString(60, 'c')), "a_b_" + QString(46, 'c'));
    EXPECT_THROW(VoiceFolder("a-b", ".."), Error);
}

} // namespace
} // namespace movra::speech
