/*
 * Checks that two timeline back ends behave alike behind one controller interface, and that
 * material animations move only while a model plays. The test clip makes a node's x equal to the
 * time, so a position can be read as a moment of the clip. The controller tests run once per back
 * end through a bool parameter, and the material test is a template run once per player. Time
 * passes only through Advance and Frames, so results do not hang on the machine's speed.
 */
#include "platform/runtime/FrameLoop.h"
#include "platform/timeline/LegacyAnimation.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Renderer.h"
#include "scene/materials/AnimatedMaterial.h"
#include "scene/timeline/LegacyTimelineController.h"
#include "scene/timeline/TimelineController.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace movra::scene {
namespace {

using namespace test;

/// Ten seconds in which a node's x is the time.
TrackPtr Slide()
{
    const Curve curve{.times = {0, 10}, .values = {glm::vec4(0), glm::vec4(10, 0, 0, 0)}};
    return std::make_shared<Track>(Track{"Slide", 0, 10, {curve}});
}

/// The parameter says whether the back end is the legacy one.
class TimelineControllerTest : public testing::TestWithParam<bool>, protected TestWorld
{
protected:
    ITimelineController* AddController()
    {
        if (GetParam()) {
            model->AddComponent<LegacyAnimation>(LegacyClip{Slide(), {}, {}}, std::vector{model});
            return model->AddComponent<LegacyTimelineController>();
        }
        // Play on start is set on purpose: the first test expects the model to stand still all the
        // same until the controller is asked to play.
        model->AddComponent<TimelinePlayer>(std::vector{Slide()}, std::vector{model})->SetPlayOnStart(true);
        return model->AddComponent<TimelineController>();
    }

    // Needs at least one report since the spy was last cleared.
    double FirstReported() const { return played.first().first().toDouble(); }

    // The order of these members matters: AddController uses `model`, and both spies need the
    // controller.
    Node* model = world.CreateNode("Model");
    ITimelineController* controller = AddController();
    QSignalSpy played{controller, &ITimelineController::OnPlayAction};
    QSignalSpy finished{controller, &ITimelineController::Finished};
};

TEST_P(TimelineControllerTest, PlaysFromAWholeSecondToTheEndOfTheSegment)
{
    Advance(1s);
    EXPECT_EQ(model->Position().x, 0);

    // Each row holds the start and end asked for, the first time reported, and where the model
    // stops. Starts go to the nearest whole second, a half to the even one: 3.7 gives 4 and 2.5
    // gives 2. An end past the clip's ten seconds is cut to 9.9.
    const double cases[][4] = {{3.7, 6, 4, 6}, {2.5, 3, 2, 3}, {8, 100, 8, 9.9}};
    for (const auto& [start, end, first, last] : cases) {
        // This clip is still running when the next one replaces it. As the spies are cleared
        // before that, a single Finished below also shows that the replaced clip announces no end.
        controller->PlayAnimationClip(0, 0.5);
        played.clear();
        finished.clear();
        controller->PlayAnimationClip(start, end);
        Advance(3s);
        EXPECT_EQ(FirstReported(), first);
        // The end itself is not reported as a time, only times before it.
        EXPECT_LT(played.last().first().toDouble(), last);
        EXPECT_NEAR(model->Position().x, last, 0.02);
        EXPECT_EQ(finished.count(), 1);
    }

    played.clear();
    // 3.5 goes to 4, which is already the end. The empty segment finishes at once, without a frame
    // or a report, and adds one to the count left by the last case.
    controller->PlayAnimationClip(3.5, 4);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_TRUE(played.isEmpty());
}

TEST_P(TimelineControllerTest, PausesWithoutFinishingAndContinuesFromTheNearestSecond)
{
    controller->PlayAnimationClip(7, 9);
    Advance(0.6s);
    controller->PauseAnimation();
    Advance(3s);
    // 0.6 s from second 7 leaves the model at 7.6, and continuing then starts from 8, the nearest
    // second.
    EXPECT_NEAR(model->Position().x, 7.6, 0.02);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(finished.isEmpty());

    played.clear();
    controller->ContinueAnimation(9);
    EXPECT_EQ(FirstReported(), 8);

    controller->StopAll();
    controller->SetTime(2.25);
    Advance(1s);
    EXPECT_NEAR(model->Position().x, 2.25, 1e-5);
    // The model is held at 2.25 in both back ends, but the timeline one still says that it plays
    // and the legacy one does not.
    EXPECT_EQ(controller->IsPlaying(), !GetParam());

    controller->StopAnimation();
    played.clear();
    controller->ContinueAnimation(9);
    // StopAnimation goes back to the start; from 2.25, continuing would have reported 2.
    EXPECT_EQ(FirstReported(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TimelineControllerTest, testing::Bool());

TEST(LegacyTimelineController, KeepsToTheWindowOfTheClipAndDoesNothingWithoutOne)
{
    TestWorld test;
    Node* model = test.world.CreateNode("Model");
    auto* controller = model->AddComponent<LegacyTimelineController>();
    controller->PlayAnimationClip(0, 1);
    EXPECT_FALSE(controller->HasAnimation() || controller->IsPlaying());

    // The animation arrives after the controller, which must still find it. Its window is seconds
    // 2 to 3, so sampling at -1 shows 2 and playing from -1 to 100 stops at 3.
    model->AddComponent<LegacyAnimation>(LegacyClip{Slide(), 2, 3}, std::vector{model});
    controller->Sample(-1);
    EXPECT_NEAR(model->Position().x, 2, 1e-5);
    controller->PlayAnimationClip(-1, 100);
    Advance(2s);
    EXPECT_NEAR(model->Position().x, 3, 0.02);
}

/// A model with a timeline, or one that plays its one clip.
template <class Player> Player* AddPlayer(Node& model)
{
    if constexpr (std::is_same_v<Player, TimelinePlayer>)
        return model.AddComponent<TimelinePlayer>(std::vector{Slide()}, std::vector{&model});
    else
        return model.AddComponent<LegacyAnimation>(LegacyClip{Slide(), {}, {}}, std::vector{&model});
}

// These overloads let the template below ask either player for its length.
double Length(const TimelinePlayer& player)
{
    return player.Duration();
}

double Length(const LegacyAnimation& clip)
{
    return clip.Clip()->Length();
}

template <class Player> void PulseAndScrollOnlyWhileTheModelPlays()
{
    TestWorld test;
    const auto shared = std::make_shared<Material>();
    shared->name = "Belt";
    shared->baseMap.tiling = {2, 1};
    Node* node = test.world.CreateNode("Belt");
    const Renderer* renderer = AddMesh(*node, Mesh::Box(), shared);
    const AnimatedMaterialParameters parameters{.emissionIntensity = 3,
                                                .emissionPulseSpeed = 2,
                                                .emissionColor = {0, 1, 0, 1},
                                                .mainOffsetAnimationSpeedX = 0.1F};
    // "Missing" names no material of the node and must not disturb the entry that does.
    node->AddComponent<MaterialAnimations>(
        std::vector<MaterialAnimation>{{"Belt", parameters}, {"Missing", parameters}});
    Node* model = test.world.CreateNode("Model");
    auto* player = AddPlayer<Player>(*model);
    StartMaterialAnimations(*node);
    Frames(1);
    // Taken only after the start, because the node then draws with a material of its own; the
    // shared one must keep its offset of 0.
    const Material& animated = *renderer->SharedMaterials().front();

    // A still model draws nothing, however long it stands: its pulses and scrolls wait for its animation.
    struct Case
    {
        const char* state;
        bool playing;
        double speed;
        double movingSeconds;
    };
    // The cases build on one another with the same player. A second of movement is added only by
    // "playing" and "played again", so the expected total goes 0, 1, 1, 1, 2, 2.
    const Case cases[] = {{"never played", false, 1, 0}, {"playing", true, 1, 1},      {"paused", true, 0, 1},
                          {"stopped", false, 1, 1},      {"played again", true, 1, 2}, {"at its end", true, 1, 2}};
    for (const auto& [state, playing, speed, movingSeconds] : cases) {
        SCOPED_TRACE(state);
        if (playing)
            player->Play();
        else
            player->Stop();
        player->SetSpeed(speed);
        if (QString(state) == "at its end")
            player->SetTime(Length(*player));
        Frames(60);
        // Half the intensity of 3 times sin(2t) + 1: about 2.86 after one second and 0.36 after
        // two. Before the first play it is 0, not the 1.5 that the formula gives at t = 0.
        const double pulse = movingSeconds == 0 ? 0 : 1.5 * (std::sin(2 * movingSeconds) + 1);
        EXPECT_NEAR(animated.emission.g, pulse, 1e-4);
        EXPECT_EQ(animated.emission.a, animated.emission.g);
        // The scroll speed of 0.1 is multiplied by the tiling of 2, so the offset grows by 0.2 a
        // second.
        EXPECT_NEAR(animated.baseMap.offset.x, 0.2 * movingSeconds, 1e-6);
    }
    EXPECT_EQ(animated.detailMap.offset, Vec2(0));
    EXPECT_EQ(shared->baseMap.offset, Vec2(0));
}

TEST(MaterialAnimations, PulseAndScrollTheMaterialOfOneNodeOnlyWhileAModelPlays)
{
    {
        SCOPED_TRACE("timeline");
        PulseAndScrollOnlyWhileTheModelPlays<TimelinePlayer>();
    }
    {
        SCOPED_TRACE("one clip");
        PulseAndScrollOnlyWhileTheModelPlays<LegacyAnimation>();
    }
}

} // namespace
} // namespace movra::scene
