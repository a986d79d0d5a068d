/*
 * Plays animated courses and checks that the playback state, the step list, the model and the
 * player's controls agree. The tests start a step from the list or the player, let scene time
 * pass, and read the result from the playback controller and from the positions of nodes. Speech
 * and the interactive mode are switched per test, because a course can otherwise be held up by
 * them. The last test deals with the player's fading and with presses that reach it while it is
 * hidden.
 */
#include "core/settings/ILocalSettings.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/frames/AnimationListController.h"
#include "study/playback/AnimationPlaybackController.h"
#include "study/playback/AnimationTimelineView.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"

#include <QSignalSpy>

namespace movra::test {
namespace {

using enum study::AnimationPlaybackState;

class PlaybackJourney : public CourseJourney
{
protected:
    study::AnimationPlaybackController& Playback() { return Service<study::AnimationPlaybackController>(); }
    study::AnimationListController& List() { return *user().Find<study::AnimationListController>(); }
    bool PlayShowsPause() { return qobject_cast<ui::Toggle*>(user().Find("playerPlay"))->IsOn(); }

    /// The player may have faded while the pointer rested away from it; it shows as the pointer comes.
    void ClickPlayer(const QString& control)
    {
        user().MoveTo({640, 100});
        user().Click(control);
    }

    /// True when the condition came to hold within that much scene time.
    static bool Within(double seconds, const std::function<bool()>& condition)
    {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.25)
            Advance(0.25);
        return condition();
    }
};

TEST_F(PlaybackJourney, PlaysPausesSeeksAndEndsOnTheFirstStep)
{
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().SetInteractive(false);
    // The spy is made before the step is clicked, so that the first reading cannot be missed.
    const QSignalSpy readings(&Service<speech::IVoiceoverManager>(), &speech::IVoiceoverManager::AudioPlaybackStarted);
    user().Click("framesHorizontalRight");
    const Vec3 eye = Orbit().CameraPosition();

    // Searched for inside the column of steps, so that the same words elsewhere are not clicked.
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    // The piston's position is noted only after the voice has begun, so the 1.3 s that follow fall
    // within the playing step.
    ASSERT_TRUE(RunUntil([&] { return !readings.isEmpty(); }));
    const Vec3 piston = ModelNode("Piston").Position();
    Advance(1.3);
    EXPECT_NE(ModelNode("Piston").Position(), piston);
    EXPECT_NE(Orbit().CameraPosition(), eye);
    EXPECT_GT(user().Find<ui::Slider>()->Value(), 0.2);
    EXPECT_FALSE(user().Sees("Question"));
    user().Screenshot("playback-playing");

    ClickPlayer("playerPlay");
    const Quat paused = ModelNode("Crankshaft").Rotation();
    Advance(1s);
    EXPECT_EQ(ModelNode("Crankshaft").Rotation(), paused);
    const QPoint slider = user().CentreOf(user().Find("playerTime"));
    // Moving the slider has to move the model too, although the course is paused.
    user().Drag(slider, slider + QPoint(37, 0));
    EXPECT_NE(ModelNode("Crankshaft").Rotation(), paused);
    const qsizetype readingsBefore = readings.size();
    // The Home key plays the step from its start, so its voice is read again, once more and not
    // twice.
    user().Key(Qt::Key_Home);
    EXPECT_EQ(Playback().State(), Playing);
    // The step's voice starts once its audio is read, which a busy machine may finish a few frames later.
    ASSERT_TRUE(RunUntil([&] { return readings.size() > readingsBefore; }));
    EXPECT_EQ(readings.size(), readingsBefore + 1);

    // With the interactive mode off, neither questions nor actions hold the course up.
    Service<core::ILocalSettings>().SetTTSEnabled(false);
    ASSERT_TRUE(Within(80, [&] { return Playback().State() == Finished; }));
    // The last step stays the current one after the end, while the list already marks the first.
    // Playing again then starts from step 0.
    EXPECT_EQ(Playback().CurrentAnimationFrameId(), 11);
    EXPECT_TRUE(List().IsFirstElementActive());
    // The course must stay finished and not start over by itself.
    Advance(2.1);
    EXPECT_EQ(Playback().State(), Finished);
    ClickPlayer("playerPlay");
    EXPECT_EQ(Playback().CurrentAnimationFrameId(), 0);
}

TEST_F(PlaybackJourney, AnActionButtonRidesOnItsPartUntilItIsClicked)
{
    OpenCourse(Sample::Motor, "2");
    // Only speech is switched off here; the interactive mode is left alone, since the action
    // button must hold the course up.
    Service<core::ILocalSettings>().SetTTSEnabled(false);
    user().Click(user().Find("The magnetic field", user().Find("frameColumn")));
    ASSERT_TRUE(Within(10, [&] { return user().Sees("Switch on"); }));
    user().Screenshot("playback-action");

    const QPoint before = user().CentreOf(user().Find("actionButton"));
    // Turns the camera, so that the part and its button come to another place on screen.
    user().Drag({900, 150}, {940, 160});
    Advance(1s);
    const QPoint after = user().CentreOf(user().Find("actionButton"));
    EXPECT_NE(after, before);
    // The distance is the sum of both offsets, so one pixel off in x and one in y still passes.
    EXPECT_LE((after - PixelOf(ModelNode("Battery").Position())).manhattanLength(), 2);

    user().Click("actionButton");
    EXPECT_FALSE(user().Sees("actionButton"));
    // The click both removes the button and lets the course go on to the next step.
    EXPECT_EQ(Playback().CurrentAnimationFrameId(), 2);
    EXPECT_EQ(Playback().State(), Playing);
}

TEST_F(PlaybackJourney, ThePlayerTakesEveryPressFromTheMomentItShowsAndStaysUnderAPointerAtRest)
{
    Start();
    Service<core::ILocalSettings>().SetInteractive(false);
    user().Click(Tile(user(), "Four-stroke engine"));
    user().Click("mode2");
    WaitForCourse(Sample::Engine);
    const auto& player = *user().Find<study::AnimationTimelineView>();
    // Noted once as points, because the presses below aim at a place on screen even while the
    // player is hidden there.
    const QPoint play = user().CentreOf(user().Find("playerPlay"));
    const QPoint next = user().CentreOf(user().Find("playerNext"));
    EXPECT_EQ(player.opacity(), 1);
    user().Screenshot("playback-open");
    Advance(6s);
    EXPECT_EQ(player.opacity(), 0) << "the player fades 5 s after the mode opened, without any stir of the pointer";

    // Six seconds outlast the 5 s after which the player fades.
    const auto leaveUntilHidden = [&] {
        user().MoveTo({640, 100});
        Advance(6s);
        EXPECT_EQ(player.opacity(), 0);
    };
    // Asks both the controller and the button, so a button out of step with the course is noticed.
    const auto isPlaying = [&] { return Playback().State() == Playing && PlayShowsPause(); };
    leaveUntilHidden();
    // Here the press comes together with the pointer; the plain Click used further down leaves a
    // frame between them.
    user().ClickOnArrival(play);
    EXPECT_TRUE(isPlaying()) << "a press that comes with the pointer onto the hidden player";
    Advance(7s);
    ASSERT_EQ(player.opacity(), 1) << "the player stays under a pointer at rest";
    EXPECT_GT(user().Find<ui::Slider>()->Value(), 0);
    user().Click(play);
    EXPECT_EQ(Playback().State(), Paused) << "a press after the pointer rested on the player";
    user().Screenshot("playback-paused-after-rest");

    leaveUntilHidden();
    user().Click(play);
    EXPECT_TRUE(isPlaying()) << "a press that resumes after a pause, a frame after the pointer came";
    leaveUntilHidden();
    // Read after the wait, because the course plays on during those 6 s and may have reached
    // another step.
    const int frame = Playback().CurrentAnimationFrameId();
    user().ClickOnArrival(next);
    EXPECT_EQ(Playback().CurrentAnimationFrameId(), frame + 1);
    EXPECT_TRUE(isPlaying());
}

} // namespace
} // namespace movra::test
