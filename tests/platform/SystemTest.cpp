/*
 * Checks the services that touch the machine: file writes, layered settings, stored preferences,
 * the key store and the audio mixer. The file tests work below a temporary home folder and ask the
 * services what they make of what lies there. The mixer tests need no sound card, as they call Mix
 * themselves and compare the samples that it returns.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Device.h"
#include "platform/system/Installation.h"
#include "platform/system/KeyStore.h"
#include "platform/system/Preferences.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/Time.h"

#include <gmock/gmock.h>

namespace movra::test {

TEST(FilesTest, AWriteReplacesItsTargetInOneStepOrNotAtAll)
{
    const QString path = TempPath("file");
    WriteFile(path, "old");
    WriteFile(path + ".tmp", "left over");
    // Opened before the write, the reader must still see the old text: the new text goes to a file
    // of its own that then takes the target's name, and does not run over the old bytes.
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    WriteFileAtomically(path, "new");
    EXPECT_EQ(reader.readAll(), "old");
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));

    // A folder that is not empty now holds the temporary name, so the write fails before it
    // reaches the target.
    CreateFolder(path + ".tmp/in the way");
    EXPECT_THROW(WriteFileAtomically(path, "newer"), Error);
    EXPECT_EQ(ReadFile(path), "new");
}

TEST(FilesTest, AnOutsideIdCannotLeaveItsFolder)
{
    for (const QString& id : QStringList{"..", "/etc", "a/b", "a\\b", "C:x", QString("a") + QChar::Null})
        EXPECT_THROW(RequireSafePathPart(id), Error) << id.toStdString();
    for (const char* id : {"101", "pt-BR", "a..b"})
        EXPECT_EQ(RequireSafePathPart(id), id);
    EXPECT_EQ(ExpandHome("~/Desktop/"), TempPath() + "/Desktop/");
    EXPECT_EQ(ExpandHome("/a/~/b"), "/a/~/b");
}

TEST(InstallationTest, TheUsersFileOverlaysTheDefaultsAndABrokenOneIsNotQuoted)
{
    Installation& installation = Installation::Current();
    const QString path = SystemPaths::ConfigRoot() + "/installation.json";
    WriteFile(path, R"({"mail": {"host": "mail.test"}})");
    installation.Reload();
    EXPECT_EQ(installation.Text("mail.host"), "mail.test");
    EXPECT_EQ(installation.Int("mail.port"), 587);

    // The text breaks off inside a string. None of it may count, and the host from the last load
    // must go too.
    WriteFile(path, R"({"mail": {"password": "hunter2)");
    installation.Reload();
    EXPECT_EQ(installation.Text("mail.host"), "");
    EXPECT_EQ(CountLogged("installation.json"), 1);
    EXPECT_EQ(CountLogged("hunter2"), 0);
}

TEST(MachineTest, PreferencesAndTheDeviceIdOutlastTheirObjects)
{
    // Every call makes a new object, so a value that comes back was kept outside it.
    Preferences().SetString("name", "Ada, Қазақ");
    EXPECT_EQ(Preferences().GetString("name"), "Ada, Қазақ");
    EXPECT_EQ(Preferences().GetInt("absent", 7), 7);
    EXPECT_EQ(Device().UniqueId(), Device().UniqueId());
    EXPECT_NE(Device().UniqueId().toUtf8(), QSysInfo::machineUniqueId());
}

TEST(MachineTest, WithoutAKeyRingTheKeyStoreFailsAndStoresNothing)
{
    KeyStore store;
    EXPECT_THROW(Await(store.Write("key", "secret")), Error);
    EXPECT_FALSE(QDir(TempPath("config")).exists("Movra.conf"));
}

TEST(MixerTest, ASourceSoundsAsItsSettingsSay)
{
    const auto ramp = AudioClip::Create("ramp", {0.1f, 0.2f, 0.3f, 0.4f}, 1, 4);
    struct Case
    {
        AudioSettings settings;
        double delay;
        std::array<float, 6> stereo;
    };
    // The clip has four samples at 4 Hz and Mix fills three stereo frames at 4 Hz. A volume of -6
    // halves the Music group. Pitch 2 takes every second sample, 0.1 and 0.3, then ends or wraps
    // round. Pitch 0.5 lands between samples: 0.1, 0.15, 0.2. A delay of 0.5 s is two silent
    // frames.
    const Case cases[] = {
        {{.group = "Music"}, 0, {0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f}},
        {{.pitch = 2}, 0, {0.1f, 0.1f, 0.3f, 0.3f, 0, 0}},
        {{.pitch = 2, .loop = true}, 0, {0.1f, 0.1f, 0.3f, 0.3f, 0.1f, 0.1f}},
        {{.pitch = 0.5, .pan = 1}, 0, {0, 0.1f, 0, 0.15f, 0, 0.2f}},
        {{}, 0.5, {0, 0, 0, 0, 0.1f, 0.1f}},
        {{.spatialBlend = 1, .spatialize = true, .position = {-2, 0, 0}, .maxDistance = 3},
         0,
         {0.05f, 0, 0.1f, 0, 0.15f, 0}},
    };
    for (Case test : cases) {
        AudioMixer mixer("Test", {"Music"});
        mixer.SetParameter("MusicVolume", -6);
        AudioSource source(mixer);
        test.settings.clip = ramp;
        source.Configure(test.settings);
        source.Play(test.delay);
        std::array<float, 6> stereo{};
        mixer.Mix(stereo, 4);
        EXPECT_THAT(stereo, testing::Pointwise(testing::FloatNear(1e-6f), test.stereo));
    }
}

TEST(MixerTest, APausedSourceGoesOnWhereItStoppedWithOrWithoutADevice)
{
    AudioMixer mixer("Test", {});
    AudioSource source(mixer);
    source.Configure({.clip = AudioClip::Create("ramp", {0.1f, 0.2f, 0.3f, 0.4f}, 1, 4)});
    source.Play();
    std::array<float, 4> stereo{};
    mixer.Mix(stereo, 4);
    source.Pause();
    // The buffer still holds the sound of the first call, so zeros here show that Mix overwrites
    // it with silence.
    mixer.Mix(stereo, 4);
    EXPECT_THAT(stereo, testing::Each(0.0f));
    Advance(2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);

    source.Resume();
    mixer.Mix(stereo, 4);
    EXPECT_THAT(stereo, testing::Pointwise(testing::FloatNear(1e-6f), std::array{0.3f, 0.3f, 0.4f, 0.4f}));
}

TEST(MixerTest, TheClockTakesOverWhenTheDeviceFallsSilent)
{
    AudioMixer mixer("Test", {});
    AudioSource source(mixer);
    source.Configure({.clip = AudioClip::LoadWave(AssetPath("Sounds/click.wav"))});
    source.Play();
    std::array<float, 2> frame{};
    mixer.Mix(frame, 48000);
    // With no further Mix, time alone must carry the clip on, to an end between 0.3 and 0.7 s.
    Advance(0.3);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip::LoadWave(AssetPath("installation.json")), Error);
}

} // namespace movra::test
