/*
 * Plays courses made of timed frames and checks the playback controller, then the lists, player
 * controls and questions built on top of it. The test part moves so that its x equals the
 * animation time, which turns a position into a clock reading. When a frame changes, the fixture
 * records its id in `played` and passes its description on, so that the voice can read it. A frame
 * is finished once both its animation and its voice have ended. Frames and questions have to be
 * added before the course is loaded.
 */
#include "core/scenes/SceneLoader.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/timeline/TimelinePlayer.h"
#include "scene/timeline/TimelineController.h"
#include "study/frames/AnimationsListsMediator.h"
#include "study/playback/AnimationListItem.h"
#include "study/playback/AnimationPlaybackController.h"
#include "study/playback/AnimationTimelineView.h"
#include "tests/study/support/StudyTest.h"

#include <QSignalSpy>
#include <QTest>

namespace movra::study {
namespace {

using namespace test;
using enum AnimationPlaybackState;

/// Frames are called F0, F1 and so on, and the part's x is the time of the animation.
class PlaybackTest : public StudyTest
{
protected:
    PlaybackTest()
    {
        // The settings are initialized before they are bound, so whoever resolves them finds them
        // ready.
        settings.Init();
        services.BindInstance(playback);
        services.BindInstance<core::ILocalSettings>(settings);
        AddTrack("main", part, {{0, 0}, {20, 20}});
        QObject::connect(&playback, &AnimationPlaybackController::OnAnimationFrameChanged, [this](int id) {
            played.push_back(id);
            starter.SetCourseDescription(playback.Animations().at(id).description, {});
        });
    }

    content::AnimationFrameData& AddFrame(float start, float length)
    {
        auto& frames = course->InteractiveAnimations->interactiveAnimations;
        const QString title = QString("F%1").arg(frames.size());
        // The reference is meant for setting another field at once; adding a further frame may
        // move the ones already stored.
        return frames.emplace_back(content::AnimationFrameData{
            .title = title, .description = "About " + title, .animationStart = start, .animationTime = length});
    }

    void AddQuestion(const QString& text, const QString& frameId)
    {
        course->InteractiveAnimations->questions.push_back({.frameId = frameId, .courseId = 7, .question = text});
    }

    void Load()
    {
        LoadCourse();
        playback.Initialize(model->GetComponent<scene::TimelineController>(), course->InteractiveAnimations);
    }

    double Time() const { return part->Position().x; }

    Node* part = AddBox("Piston", Vec3(0));
    // Each of these takes the one before it, from the scene loader through the resolution to the
    // settings, so their order matters.
    core::SceneLoader sceneLoader{scenes};
    core::DynamicResolutionSettings resolution{system.preferences, system.display, sceneLoader};
    core::LocalSettings settings{directoryPath, resolution, system.preferences, system.display, system.device};
    AnimationPlaybackController playback{voice};
    QSignalSpy finished{&playback, &AnimationPlaybackController::OnCurrentFrameFinished};
    std::vector<int> played;
};

TEST_F(PlaybackTest, AFrameIsDoneAtTheLaterOfItsTwoEnds)
{
    AddFrame(0, 2);
    AddFrame(2, 2);
    Load();

    playback.PlayCurrentAnimation(true);
    Advance(3s);
    // After 3 seconds the animation has stood at its end, 2, for a second, but the voice still
    // holds the frame open.
    EXPECT_NEAR(Time(), 2, 0.05);
    EXPECT_EQ(playback.State(), Playing);
    voice.Finish();
    EXPECT_EQ(playback.State(), Finished);

    playback.PlayNextAnimation();
    // This time the voice ends first and the frame waits for its animation, so the count stays at
    // 1 until 2 seconds have passed.
    voice.Finish();
    EXPECT_EQ(finished.size(), 1);
    Advance(2.1);
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(PlaybackTest, PausesSeeksAndResumesWithTheVoice)
{
    AddFrame(4, 4);
    Load();
    playback.OnPlaySwitch();
    Advance(1s);

    playback.OnPlaySwitch();
    playback.SetFrameTime(0.65);
    Advance(1s);
    // The frame begins at 4 and lasts 4 seconds, so 0.65 of it is 4 + 2.6 = 6.6. Time must not run
    // on while paused.
    EXPECT_NEAR(Time(), 6.6, 1e-5);
    EXPECT_EQ(voice.reading, FakeVoiceover::Reading::Paused);

    playback.OnPlaySwitch();
    EXPECT_NEAR(Time(), 7, 1e-5);
    Advance(2s);
    EXPECT_EQ(playback.State(), Playing);
    voice.Finish();
    EXPECT_EQ(playback.State(), Finished);

    playback.SetAnimationFrameEnd(0);
    // The two jumps stop just inside the frame: 0.2 before its end at 8 and 0.1 after its start at
    // 4.
    EXPECT_NEAR(Time(), 7.8, 1e-5);
    playback.SetAnimationFrameStart(0);
    EXPECT_NEAR(Time(), 4.1, 1e-5);
}

TEST_F(PlaybackTest, AVoiceThatIsStoppedOrLeftPausedCountsAsEnded)
{
    AddFrame(0, 1);
    AddFrame(1, 1);
    AddFrame(2, 1);
    Load();
    playback.PlayAnimationById(0);
    Advance(2s);
    voice.StopCurrentVoiceover();
    EXPECT_EQ(finished.size(), 1);

    playback.PlayAnimationById(1);
    // Leaves the voice paused. With the voice then disabled, frame 2 starts no reading that would
    // replace it, so the old pause must not keep frame 2 from finishing.
    playback.PauseAnimation();
    voice.isEnabled = false;
    playback.PlayAnimationById(2);
    Advance(2s);
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(PlaybackTest, KeysStepBackOverEmptyFramesAndStopAfterTheLast)
{
    AddFrame(0, 6);
    AddFrame(6, 4);
    AddFrame(10, 0);
    voice.isEnabled = false;
    Load();
    QObject::connect(&FrameLoop::Instance(), &FrameLoop::Ticked, &playback, &AnimationPlaybackController::Tick);
    const QSignalSpy wraps(&playback, &AnimationPlaybackController::OnAllFramesFinished);

    // Going back from the first frame leads to the last, which is empty, and on to frame 1: that
    // gives 2 and 1.
    user.Key(Qt::Key_PageUp);
    EXPECT_EQ(playback.State(), Playing);
    user.Key(Qt::Key_PageDown);
    EXPECT_EQ(playback.State(), Finished);
    // Already at the last frame, so this press plays nothing and must not lead round to the first.
    user.Key(Qt::Key_PageDown);

    EXPECT_EQ(played, std::vector({2, 1, 2}));
    EXPECT_EQ(wraps.size(), 1);
}

TEST_F(PlaybackTest, EmptyFramesNeitherLoopForEverNorStopLaterFramesFromPlaying)
{
    AddFrame(0, 0);
    Load();
    playback.PlayPreviousAnimation();
    // With a single empty frame each step back lands on the same one. The search gives up after
    // 101 plays instead of going round without end.
    EXPECT_EQ(played.size(), 101U);

    course->InteractiveAnimations->AnimationsById[0].animationTime = 2;
    // Having given up once must not keep the frame from playing when it has a length.
    playback.PlayCurrentAnimation(true);
    EXPECT_EQ(playback.State(), Playing);
}

class FrameListTest : public PlaybackTest
{
protected:
    void LoadWithLists()
    {
        // Without the voice a frame ends with its animation, so these tests need not finish a
        // reading by hand.
        voice.isEnabled = false;
        Load();
        Show(R"(
            FrameSequencer { id: sequencer; anchors.fill: parent; strip: strip; column: column }
            ItemList { id: strip; objectName: "strip"; x: 400; width: 1400; height: 100; isVertical: false }
            ItemList { id: column; objectName: "column"; width: 400; height: 800 }
            AnimationPlayer { objectName: "player"; y: 900; mediator: sequencer }
            AnimationListItem { objectName: "entry"; x: 900; y: 900 })");
    }

    AnimationListController& List() const { return *view->findChild<AnimationListController*>(); }
    bool ShowsPlaying() const { return Named<ui::Toggle>("playerPlay").IsOn(); }

    static QString NameOf(const FrameListItem* item)
    {
        // The cast gives null for a null item too, so an empty lookup falls through to "none".
        const auto* question = qobject_cast<const InteractiveQuestionView*>(item);
        return question ? question->Data()->question : item ? item->Name() : "none";
    }
};

TEST_F(FrameListTest, QuestionsFollowTheirFramesAndStrayOnesGoLast)
{
    for (int frame = 0; frame < 3; ++frame)
        AddFrame(float(frame), 1);
    for (const auto& [text, frameId] :
         {std::pair("word", "x"), {"A", "1"}, {"negative", "-2"}, {"far", "9"}, {"B", "0"}, {"C", "1"}})
        AddQuestion(text, frameId);
    LoadWithLists();

    QStringList order;
    // Three frames and six questions make nine items; the tenth step shows that the list goes
    // round to F0.
    for (int step = 0; step < 10; ++step) {
        order.append(NameOf(List().GetActiveElement()));
        user.Click("playerNext");
    }

    // Questions for one frame keep the order in which they were added, as A and C do. Those whose
    // frame id is not a number, is negative or is too high come after the last frame.
    EXPECT_EQ(order.join(' '), "F0 B F1 A C F2 far word negative F0");
    EXPECT_EQ(CountLogged("Course '7', question 'word' have null frame id!"), 1);
}

TEST_F(FrameListTest, OnlyTheNextLookupsPassOverTheOtherKind)
{
    for (int frame = 0; frame < 3; ++frame)
        AddFrame(float(frame), 5);
    AddQuestion("Q1", "0");
    AddQuestion("Q2", "2");
    LoadWithLists();

    user.Click(user.Find("F1", user.Find("column")));

    EXPECT_EQ(played, std::vector{1});
    // The list is F0, Q1, F1, F2, Q2 with F1 active. Looking for the next question passes over F2,
    // but looking for the previous frame stops at Q1 and finds none.
    EXPECT_EQ(NameOf(List().GetNextAnimation()), "F2");
    EXPECT_EQ(NameOf(List().GetNextQuestion()), "Q2");
    EXPECT_EQ(NameOf(List().GetPreviousQuestion()), "Q1");
    EXPECT_EQ(NameOf(List().GetPrevioustAnimation()), "none");
    List().ShowQuestions(false);
    // Hiding the questions leaves them in the order; switching off the interactive setting takes
    // them out of it.
    EXPECT_EQ(NameOf(List().GetPreviousElement()), "Q1");
    settings.SetInteractive(false);
    EXPECT_EQ(NameOf(List().GetPreviousElement()), "F0");

    user.Click("playerPrevious");
    user.Click("playerPrevious");
    // Two steps back from F1 go to F0 and then round to F2.
    EXPECT_EQ(NameOf(List().GetActiveElement()), "F2");
}

TEST_F(FrameListTest, PlaysThroughEmptyFramesAndRestsOnTheFirstItemAfterTheLast)
{
    AddFrame(0, 1);
    AddFrame(1, 0);
    AddFrame(1, 1);
    AddFrame(2, 0);
    LoadWithLists();

    user.Click("playerPlay");
    Advance(3s);

    EXPECT_EQ(played, std::vector({0, 1, 2, 3}));
    EXPECT_TRUE(List().IsFirstElementActive());
    // The flash fades, so a value above 0.5 means that it began when playback came to rest a
    // moment ago.
    EXPECT_GT(List().property("flash").toDouble(), 0.5);
    EXPECT_FALSE(ShowsPlaying());

    user.Click(user.Find("F3", user.Find("strip")));
    EXPECT_EQ(played.size(), 5U);
}

TEST_F(FrameListTest, QuestionsSwitchedOffAfterTheLastFrameLeaveTheWayBackToTheFirst)
{
    AddFrame(0, 1);
    AddFrame(1, 1);
    AddQuestion("Q", "1");
    settings.SetInteractive(false);
    LoadWithLists();

    user.Click("playerPlay");
    Advance(3s);
    EXPECT_EQ(played, std::vector({0, 1}));
    // Q follows F1 but is switched off. Playback must not get stuck there and returns to the first
    // frame.
    EXPECT_TRUE(List().IsFirstElementActive());
    EXPECT_GT(List().property("flash").toDouble(), 0.5);

    user.Click("playerPlay");
    EXPECT_EQ(played, std::vector({0, 1, 0}));
}

TEST_F(FrameListTest, AnActionFrameWaitsForItsButtonWhichLiesOnThePartOrInTheMiddleOfTheWindow)
{
    AddFrame(0, 1);
    // The first action frame names a part and the second does not, which covers both places for
    // the button.
    AddFrame(1, 1).mesh = "Piston";
    AddFrame(2, 1).action = "Push";
    LoadWithLists();
    user.Click("playerPlay");
    Advance(2s);

    EXPECT_LE((user.CentreOf(user.Find("actionButton")) - PixelOf(part->Position())).manhattanLength(), 2);
    // Play must not get round the wait: the toggle stays off until the action button is pressed.
    user.Click("playerPlay");
    EXPECT_FALSE(ShowsPlaying());
    user.Click("actionButton");
    EXPECT_FALSE(user.Sees("actionButton"));
    Advance(2s);

    EXPECT_TRUE(user.Sees("Push"));
    EXPECT_LE((user.CentreOf(user.Find("actionButton")) - CENTRE).manhattanLength(), 2);
    // F2 is missing here because it is not played before its button is pressed.
    EXPECT_EQ(played, std::vector({0, 1}));
}

TEST_F(FrameListTest, ACourseOfOneFrameCanBeReplayed)
{
    AddFrame(0, 1);
    LoadWithLists();
    for (const char* control : {"playerPlay", "playerPlay", "playerNext", "playerPrevious"}) {
        user.Click(control);
        Advance(1.5);
    }
    // One play for each of the four controls: with a single frame, next and previous lead back to
    // it.
    EXPECT_EQ(played.size(), 4U);
}

TEST_F(FrameListTest, TheControlsOfACourseWithoutFramesDoNothing)
{
    LoadWithLists();
    for (const char* control : {"playerPlay", "playerNext", "playerPrevious", "playerTime"})
        user.Click(control);
    playback.PlayNextAnimation();
    playback.PlayPreviousAnimation();

    EXPECT_EQ(playback.State(), Finished);
    EXPECT_FALSE(ShowsPlaying());
}

TEST_F(FrameListTest, ThePlayerFadesWhileThePointerRestsAwayFromItAndTakesPressesAsSoonAsItShows)
{
    AddFrame(0, 1);
    AddFrame(1, 1);
    LoadWithLists();
    const auto& player = Named<AnimationTimelineView>("player");
    const QPoint next = user.CentreOf(user.Find("playerNext"));
    Advance(4.9);
    // The player stays in full for about 5 seconds without movement. At 5.9 seconds it has faded
    // out and takes no input.
    EXPECT_EQ(player.opacity(), 1) << "in full from the start of the mode";
    Advance(1s);
    EXPECT_EQ(player.opacity(), 0);
    EXPECT_FALSE(player.isEnabled());

    user.MoveTo(BACKGROUND);
    // Input comes back with the first visible trace of the player, not at the end of the fade.
    EXPECT_GT(player.opacity(), 0);
    EXPECT_TRUE(player.isEnabled());
    Advance(0.7);
    EXPECT_EQ(player.opacity(), 1);

    Advance(6s);
    user.Click(next);
    EXPECT_EQ(played, std::vector{1}) << "a press on the first frame of the fade-in";
    // The click left the pointer on the player, and there it must not fade however long the
    // pointer rests.
    Advance(10s);
    EXPECT_EQ(player.opacity(), 1) << "under a pointer at rest";
    user.MoveTo(CENTRE);
    Advance(5.7);
    EXPECT_EQ(player.opacity(), 0);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each touch sequence is sent when its temporary object is destroyed at the end of the
    // statement, so press and release arrive as two events.
    QTest::touchEvent(&stage.Window(), screen.get()).press(0, next);
    QTest::touchEvent(&stage.Window(), screen.get()).release(0, next);
    Advance(0.1);
    EXPECT_EQ(played.size(), 2) << "a finger on the hidden player";
}

TEST_F(FrameListTest, APlainEntryShowsQuotesAndReportsItsId)
{
    LoadWithLists();
    auto& entry = Named<AnimationListItem>("entry");
    const QSignalSpy clicks(&entry, &AnimationListItem::ButtonClicked);

    entry.Init(4, "The &quot;top&quot;");
    user.Click("The \"top\"");

    // `value` returns an empty entry if no click was recorded, so a failure shows as a mismatch
    // and not as a crash.
    EXPECT_EQ(clicks.value(0).value(0), 4);
}

} // namespace
} // namespace movra::study
