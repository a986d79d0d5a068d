/*
 * Tests the sound system on a mixer without an audio device. Every tick of the frame loop updates
 * `sound`, so Advance and Frames carry the sounds forward and start, fade and end them. Play gives
 * a handle, and IsValid tells whether that very sound still holds its emitter. Loudness and the
 * mixer's parameters show what would be heard.
 */
#include "core/sound/SoundSystemBase.h"
#include "platform/audio/AudioMixer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/TestWorld.h"

namespace movra::core {

using namespace test;

namespace {

// The clip has one channel of constant 1.0 at 1000 samples a second, so its length follows from
// `seconds` and its loudness is easy to predict. `change` runs before the definition is copied
// into the shared pointer.
SoundDefPtr Sound(double seconds, const std::function<void(SoundDef&)>& change = {})
{
    SoundDef def{.clips = {AudioClip::Create("clip", std::vector<float>(size_t(seconds * 1000), 1.0f), 1, 1000)},
                 .spatialBlend = 0};
    if (change)
        change(def);
    return std::make_shared<SoundDef>(def);
}

struct SoundTest : CoreTest
{
    SoundTest()
    {
        sound.Init(mixer);
        QObject::connect(&FrameLoop::Instance(), &FrameLoop::Ticked, &mixer, [this] { sound.Update(); });
    }

    float Loudness()
    {
        // One stereo frame is mixed, and its first channel is the result.
        std::array<float, 2> frame{};
        mixer.Mix(frame, 1000);
        return frame[0];
    }

    AudioMixer mixer{"Test", SoundMixerGroupNames()};
    SoundSystemBase sound{system.display};
};

} // namespace

TEST_F(SoundTest, ASoundEndsOnTimeWithoutADeviceAndWaitsWhilePaused)
{
    const SoundHandle handle = sound.Play(Sound(1));
    EXPECT_DOUBLE_EQ(handle.GetDurationInSeconds(), 1);
    Advance(0.6);
    sound.Pause(handle);
    // The pause must not count: 0.6 + 0.3 seconds leave the sound of 1 second playing, and 0.2
    // more end it.
    Advance(5);
    sound.Resume(handle);
    Advance(0.3);
    EXPECT_TRUE(sound.IsValid(handle));
    Advance(0.2);
    EXPECT_FALSE(sound.IsValid(handle));
    EXPECT_EQ(SoundHandle().GetDurationInSeconds(), 0);
}

TEST_F(SoundTest, AFullPoolGivesUpTheFarthestSoundButNeverALoop)
{
    // A loopCount of 0 repeats without end.
    const auto loop = Sound(1, [](SoundDef& def) { def.loopCount = 0; });
    const SoundHandle first = sound.Play(Sound(9));
    const SoundHandle near = sound.Play(Sound(9));
    const SoundHandle far = sound.Play(Sound(9, [](SoundDef& def) { def.spatialBlend = 1; }), glm::dvec3(9, 0, 0));
    // Three sounds fill the pool. The first loop takes the emitter of the far one and the second
    // that of the oldest of the equal ones. The third takes the last, and then only loops are
    // left, so the fourth gets a null handle.
    sound.Play(loop);
    EXPECT_FALSE(sound.IsValid(far));
    sound.Play(loop);
    EXPECT_FALSE(sound.IsValid(first));
    EXPECT_TRUE(sound.IsValid(near));
    sound.Play(loop);
    EXPECT_TRUE(sound.Play(loop).IsNull());
    EXPECT_EQ(CountLogged("Unable to allocate sound emitter!"), 1);
}

TEST_F(SoundTest, AReusedEmitterKeepsNothingOfItsEarlierSound)
{
    const SoundHandle stale = sound.Play(Sound(9));
    sound.Play(Sound(9));
    sound.Play(Sound(9));
    sound.Pause(stale);
    sound.Stop(stale);
    // Takes the emitter that was paused and stopped just before. If the pause stuck to it, this
    // sound would not end after its 1 second.
    const SoundHandle fresh = sound.Play(Sound(1));
    // The old handle points to a reused emitter and must not pause the new sound.
    sound.Pause(stale);
    sound.Pause({});
    Advance(0.5);
    EXPECT_TRUE(sound.IsValid(fresh));
    Advance(0.6);
    EXPECT_FALSE(sound.IsValid(fresh));

    const SoundHandle paused = sound.Play(Sound(9));
    sound.Pause(paused);
    // The time of a paused sound stands still, so Stop has to free it without waiting for its end.
    sound.Stop(paused);
    Frames();
    EXPECT_FALSE(sound.IsValid(paused));
}

TEST_F(SoundTest, StopFadesLinearlyAndThenFreesTheEmitter)
{
    const SoundHandle handle = sound.Play(Sound(9));
    Frames();
    EXPECT_NEAR(Loudness(), 0.5, 1e-3);
    sound.Stop(handle, 0.5);
    Advance(0.25);
    // Halfway through the fade of 0.5 seconds the loudness is half of the 0.5 before it.
    EXPECT_NEAR(Loudness(), 0.25, 1e-3);
    Advance(0.3);
    EXPECT_FALSE(sound.IsValid(handle));
}

TEST_F(SoundTest, TheRepeatMaximumIsExclusive)
{
    // With a maximum of 3 left out, the sound plays exactly 2 times, so it lives at 1.9 seconds
    // and is gone at 2.1.
    const SoundHandle handle = sound.Play(Sound(1, [](SoundDef& def) { def.repeatMin = 2, def.repeatMax = 3; }));
    Advance(1.9);
    EXPECT_TRUE(sound.IsValid(handle));
    Advance(0.2);
    EXPECT_FALSE(sound.IsValid(handle));
}

TEST_F(SoundTest, TheMasterVolumeFollowsMuteAndFocus)
{
    SoundSystem::soundMasterVol.SetValue("1.5");
    system.display.hasFocus = false;
    // Here 1 lets the sound through and 0 silences it, while -1 follows the focus, which is
    // missing. The volume of 1.5 is held at 0 decibels and does not amplify.
    for (const auto& [mute, decibels] : {std::pair{"-1", -60.0f}, {"1", 0.0f}, {"0", -60.0f}}) {
        SoundSystem::soundMute.SetValue(mute);
        Advance(0.6);
        EXPECT_EQ(mixer.Parameter("MasterVolume"), decibels) << mute;
    }
}

TEST_F(SoundTest, ASoundEndsWithItsParent)
{
    TestWorld world;
    Node* parent = world.world.CreateNode("Parent");
    const SoundHandle handle = sound.Play(Sound(9), *parent);
    DestroyNow(parent);
    Frames();
    EXPECT_FALSE(sound.IsValid(handle));
}

TEST_F(SoundTest, TheInstanceAndItsHandlesAreSafeOnceTheSystemIsGone)
{
    SoundHandle handle;
    {
        SoundSystemBase earlier(system.display);
        earlier.Init(mixer);
        SoundSystem::Initialize(earlier);
        handle = SoundSystem::Instance().Play(Sound(1));
    }
    // The end of the scope destroyed the system. Instance() must still answer, with something that
    // plays nothing and gives null handles.
    EXPECT_FALSE(SoundSystem::IsInitialized());
    EXPECT_TRUE(SoundSystem::Instance().Play(Sound(1)).IsNull());
    // A new sound in another system must not be taken for the one that the old handle meant.
    sound.Play(Sound(1));
    EXPECT_FALSE(sound.IsValid(handle));
}

} // namespace movra::core
