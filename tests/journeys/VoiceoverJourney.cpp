/*
 * Follows a spoken text from the click on a part to the end of its sound, and checks where the
 * recording came from: the speech service, the shared store or the local copy. The tests keep the
 * handle of a reading and later ask the sound system whether it is still valid, which tells them
 * when that very reading ended. Time moves through Advance, Frames and RunUntil, so the sums of
 * waits against a reading's length matter.
 */
#include "core/files/IDirectoryPath.h"
#include "scene/parts/SelectionController.h"
#include "speech/cache/VoiceNames.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/playback/AnimationPlaybackController.h"
#include "study/tour/AutoExplorePlayer.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/message/CustomWindow.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

/// The store holds no recordings, so a text goes to the speech service unless the samples are installed.
class VoiceoverJourney : public OnlineJourney
{
protected:
    speech::IVoiceoverManager& Voice() { return Service<speech::IVoiceoverManager>(); }
    core::SoundHandle Reading() { return Voice().GetCurrentVoiceOverHandle(); }
    static bool GoesOn(const core::SoundHandle& reading) { return core::SoundSystem::Instance().IsValid(reading); }
    // Fails as soon as a reading sounds within half a second, including one that was already
    // going. Let the previous reading run out before calling this.
    bool StaysSilent()
    {
        return !RunUntil([&] { return GoesOn(Reading()); }, 0.5s);
    }

    /// Below the audio folder of either cache, without the extension.
    QString CacheName(const QString& text)
    {
        return "en/en_US_Wavenet_F/" + Course().CourseData->id + '/' + speech::VoiceId(text);
    }

    /// Waits for the reading of that text, which is told from others by its length.
    bool Hears(const QString& text)
    {
        // The expected length comes from the sample's file size, at 24000 steps a second and four
        // bytes a step: a reading of 2 s matches a file of 192000 bytes. Rounding absorbs the
        // inexact duration. Two texts of equal length would pass for each other.
        const QString samples = Service<core::IDirectoryPath>().Audio() + CacheName(text) + ".pcm";
        return RunUntil([&] {
            return GoesOn(Reading())
                   && qRound64(Reading().GetDurationInSeconds() * 24000) * 4 == QFileInfo(samples).size();
        });
    }

    QString DescriptionOf(const QString& node)
    {
        return std::ranges::find(Course().Objects->objectsStructure, node, &content::ObjectData::collider)->description;
    }

    void OpenWater()
    {
        OpenCourse(Sample::Water);
        ASSERT_TRUE(Hears(Course().CourseData->GetDescription()));
    }

    void SelectAndHear(const QString& node)
    {
        user().Click(PixelOn(node));
        user().Find(DescriptionOf(node));
        ASSERT_TRUE(Hears(DescriptionOf(node))) << qPrintable(node);
    }

    // Works as a toggle: the same call mutes and, made again, unmutes.
    void ClickMute()
    {
        user().MoveTo(user().CentreOf(user().Find("globalVolume")));
        user().Click("mute");
    }
};

TEST_F(VoiceoverJourney, ATextIsSynthesisedOnceAndThenHeardOfflineAndOnAnotherDevice)
{
    OpenWater();
    SelectAndHear("O");
    const core::SoundHandle first = Reading();
    SelectAndHear("H1");
    Frames();
    EXPECT_FALSE(GoesOn(first));
    // One synthesis each for the course description, O and H1.
    EXPECT_EQ(server.Command("syntheses").size(), 3);
    // These two texts are the ones played again below, so their shared copies must exist before
    // the application quits.
    for (const QString& text : {Course().CourseData->GetDescription(), DescriptionOf("O")}) {
        const QString shared = server.BucketPath("AudioCache/Courses/" + CacheName(text) + ".ogg");
        ASSERT_TRUE(RunUntil([&] { return QFile::exists(shared); }));
    }
    AwaitLocalCopies();

    Quit();
    server.Stop();
    OpenWater();
    SelectAndHear("O");
    // O has to finish first, or StaysSilent would hear it. H2 was never read before, so with the
    // server stopped there is nothing to play.
    Advance(Reading().GetDurationInSeconds() + 0.5);
    user().Click(PixelOn("H2"));
    user().Find(DescriptionOf("H2"));
    EXPECT_TRUE(StaysSilent());
    EXPECT_FALSE(user().Visible<ui::CustomWindow>());

    Quit();
    // Removing the data folder takes the local copies along, which leaves the shared store as the
    // source for the readings below.
    ASSERT_TRUE(QDir(DataPath()).removeRecursively());
    // The other device's user has been through the introduction, which would otherwise cover the course.
    SkipIntroduction();
    server.Start();
    OpenWater();
    SelectAndHear("O");
    EXPECT_TRUE(server.Command("syntheses").empty());
}

TEST_F(VoiceoverJourney, AStepEndsWithItsReadingAndAPauseHoldsBoth)
{
    InstallSamples();
    OpenCourse(Sample::Engine, "2");
    const QSignalSpy ends(&Service<study::AnimationPlaybackController>(),
                          &study::AnimationPlaybackController::OnCurrentFrameFinished);
    const auto& steps = Course().InteractiveAnimations->interactiveAnimations;
    const auto& step = *std::ranges::find(steps, QString("Piston and crank"), &content::AnimationFrameData::title);
    user().Click(user().Find(step.title, user().Find("frameColumn")));
    ASSERT_TRUE(Hears(step.description));
    const core::SoundHandle reading = Reading();
    const double length = reading.GetDurationInSeconds();
    // The reading must clearly outlast the animation, so that the end of the step can be put down
    // to the reading.
    ASSERT_GT(length, step.animationTime + 1);

    // Home pauses and then resumes. With a reading of 10 s, 2 s play, 10 s pass in the pause, and
    // 7.5 s more make 9.5 s played, so it still sounds. One more second passes its end. Had the
    // pause not held, the reading would be long over.
    Advance(2s);
    user().Key(Qt::Key_Home);
    Advance(length);
    user().Key(Qt::Key_Home);
    Advance(length - 2.5);
    EXPECT_TRUE(GoesOn(reading));
    EXPECT_EQ(ends.size(), 0);
    Advance(1s);
    EXPECT_FALSE(GoesOn(reading));
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(VoiceoverJourney, TheTourMovesOnWhenEachReadingEnds)
{
    InstallSamples();
    OpenWater();
    user().Click("playerPlay");
    for (const char* node : {"H1", "O", "H2"}) {
        SCOPED_TRACE(node);
        const auto isSelected = [&] {
            const scene::CourseMesh* part = Service<scene::SelectionController>().SelectedObject();
            return part && part->Data.collider == node;
        };
        ASSERT_TRUE(Hears(DescriptionOf(node)));
        const core::SoundHandle reading = Reading();
        // The selection is checked in each frame in which the reading was just found valid, so a
        // tour that moves on early fails here. Two frames are then allowed for the change.
        while (GoesOn(reading)) {
            ASSERT_TRUE(isSelected());
            Frames();
        }
        Frames(2);
        EXPECT_FALSE(isSelected());
    }
    EXPECT_EQ(Service<study::AutoExplorePlayer>().CurrentPlayStatus(), study::PlayStatus::Finished);
    EXPECT_TRUE(StaysSilent());
}

TEST_F(VoiceoverJourney, AFailedReadingIsOneWarningAndIsHeardOnceTheServiceIsBack)
{
    OpenWater();
    Advance(Reading().GetDurationInSeconds() + 0.5);
    // O comes first and last: its failure must not be stored as a result, so the second click asks
    // the service again. The parts between make that click a new selection.
    const std::tuple<const char*, const char*, double> faults[] = {
        {"O", "status", 500}, {"H1", "drop", 0}, {"H2", "html", 0}, {"O", "stall", 0}};
    for (int failed = 0; const auto& [node, kind, value] : faults) {
        SCOPED_TRACE(kind);
        server.Fault("text:synthesize", kind, value);
        const QStringList warned = LoggedAs("Warning");
        user().Click(PixelOn(node));
        user().Find(DescriptionOf(node));
        // The log count runs over the whole test, so the second fault, on H1, waits for a count of
        // 2.
        EXPECT_TRUE(RunUntil([&] { return CountLogged("No speech for \"") == failed + 1; }));
        EXPECT_TRUE(StaysSilent());
        const QStringList nowWarned = LoggedAs("Warning");
        ASSERT_EQ(nowWarned.size(), warned.size() + 1) << qPrintable(nowWarned.mid(warned.size()).join('\n'));
        EXPECT_TRUE(nowWarned.last().contains("No speech for \"" + DescriptionOf(node).left(40)));
        server.ClearFaults();
        ++failed;
    }
    EXPECT_EQ(CountLogged("Unhandled error"), 0);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());

    SelectAndHear("O");
}

TEST_F(VoiceoverJourney, MutingSwitchesSpeechOffAndUnmutingReadsTheLastText)
{
    OpenWater();
    ClickMute();
    EXPECT_FALSE(GoesOn(Reading()));
    EXPECT_TRUE(ReadFile(DataPath("user.cfg")).contains("speech.active \"0\""));
    user().Click(PixelOn("O"));
    EXPECT_TRUE(StaysSilent());
    // The single synthesis is the course description; O was selected while muted and not sent.
    EXPECT_EQ(server.Command("syntheses").size(), 1);

    ClickMute();
    EXPECT_TRUE(Hears(DescriptionOf("O")));
}

} // namespace
} // namespace movra::test
