/*
 * Checks how curves, timeline tracks and legacy clips turn a time into the pose of a node. The
 * tests set a time or let it run with Advance, then read the node's x. They also pin down when a
 * player must leave the node alone, so that other code can move it.
 */
#include "platform/timeline/LegacyAnimation.h"
#include "platform/timeline/TimelinePlayer.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

namespace movra::test {
namespace {

/// Moves node 0 along x.
TrackPtr Slide(const QString& name, float start, float end, float from, float to)
{
    const Curve curve{.times = {start, end}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    return std::make_shared<const Track>(Track{name, start, end, {curve}});
}

class TimelineTest : public testing::Test, public TestWorld
{
protected:
    TimelinePlayer* Player(std::vector<TrackPtr> tracks)
    {
        return node->AddComponent<TimelinePlayer>(std::move(tracks), std::vector{node});
    }
    double X() const { return node->LocalPosition().x; }

    double XAt(TimelinePlayer* player, double time) const
    {
        // On a stopped player SetTime moves no node by itself, so Evaluate has to write the pose.
        player->SetTime(time);
        player->Evaluate();
        return X();
    }

    Node* node = world.CreateNode("Model");
};

TEST_F(TimelineTest, KeysAreStepLinearOrCubicAndHoldAtBothEnds)
{
    using enum Curve::Interpolation;
    const auto x = [](float value) { return glm::vec4(value, 0, 0, 0); };
    // The time 1.5 is a quarter of the way from 1 to 3. Cubic keys are triples of in-tangent,
    // value and out-tangent, and tangents are scaled by the 2 s between keys: 0.140625 * 2 * 4 +
    // 0.15625 * 8 - 0.046875 * 2 * 2 = 2.1875. The outer tangents, 9, must not count.
    const std::vector<std::pair<Curve, double>> cases{
        {{.interpolation = Step, .times = {1, 3}, .values = {x(0), x(8)}}, 0},
        {{.interpolation = Linear, .times = {1, 3}, .values = {x(0), x(8)}}, 2},
        {{.interpolation = Cubic, .times = {1, 3}, .values = {x(9), x(0), x(4), x(2), x(8), x(9)}}, 2.1875},
    };
    for (const auto& [curve, atQuarter] : cases) {
        for (const auto& [time, expected] : {std::pair(0.0, 0.0), {1.5, atQuarter}, {3, 8}, {99, 8}}) {
            curve.Apply(*node, time);
            EXPECT_DOUBLE_EQ(X(), expected);
        }
    }

    // The second key is a quarter turn written with the far sign.
    const Curve turn{.property = Curve::Property::Rotation, .times = {0, 3}, .values = {{0, 0, 0, 1}, {0, -1, 0, -1}}};
    // A third of the way is 30 degrees. Blended without turning the sign, the keys would go the
    // long way round, to -90.
    turn.Apply(*node, 1);
    EXPECT_TRUE(Near(node->EulerAngles(), {0, 30, 0}));
}

TEST_F(TimelineTest, TracksShareOneAxisAndCanBeMuted)
{
    auto* player = Player({Slide("Explore", 20, 30, 100, 110), Slide("main", 2, 12, 0, 10)});
    EXPECT_EQ(player->Duration(), 30);
    for (const auto& [time, x] : {std::pair(0.0, 0.0), {7, 5}, {15, 10}, {25, 105}, {40, 110}})
        EXPECT_DOUBLE_EQ(XAt(player, time), x) << time;

    player->SetMuted(player->FindTrack("main"), true);
    // With main muted, Explore holds its first value even before its start. With both muted
    // nothing is written, so x stays at this 100.
    EXPECT_EQ(XAt(player, 7), 100);
    player->SetMuted(player->FindTrack("explore"), true);
    EXPECT_EQ(XAt(player, 25), 100);
}

TEST_F(TimelineTest, APausedOrStoppedPlayerKeepsThePoseAndWritesNothing)
{
    auto* player = Player({Slide("main", 0, 10, 0, 10)});
    player->SetTime(2);
    player->Play();
    Advance(1s);
    EXPECT_NEAR(X(), 3, 1e-6);

    player->SetSpeed(0);
    node->SetLocalPosition({-1, 0, 0});
    Advance(1s);
    EXPECT_EQ(X(), -1);
    player->SetTime(5);
    Frames();
    EXPECT_EQ(X(), 5);

    player->Stop();
    player->SetTime(8);
    Advance(1s);
    EXPECT_EQ(X(), 5);
    // The speed was last set to 0, so the run to the end shows that stopping and playing again
    // restores it. Time goes on from 8 and is held at 10.
    player->Play();
    Advance(3s);
    EXPECT_EQ(player->Time(), 10);
    EXPECT_EQ(X(), 10);
}

TEST_F(TimelineTest, ALegacyClipIsSampledAndPlayed)
{
    auto* animation = node->AddComponent<LegacyAnimation>(LegacyClip{Slide("clip", 0, 4, 0, 8)}, std::vector{node});
    animation->Sample(3);
    Frames();
    EXPECT_EQ(X(), 6);
    animation->Play();
    // Play starts from the beginning and not from the sampled 3 s: one second of four gives 2.
    Advance(1s);
    animation->Stop();
    Advance(1s);
    EXPECT_NEAR(X(), 2, 1e-6);
}

} // namespace
} // namespace movra::test
