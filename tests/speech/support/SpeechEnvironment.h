/*
 * Wires the real speech manager, voiceover manager and sound system to replaceable language and
 * title data. A test chooses the voice through the locale, puts audio into the cache with
 * `CacheSilence` and asks for it with `Say`. Both use course "7" and must agree on it, or the
 * cached clip is not found. The sound system moves on with the ticks of the frame loop.
 */
#pragma once

#include "content/store/AmazonS3.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "core/sound/SoundSystemBase.h"
#include "platform/audio/AudioMixer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SceneManager.h"
#include "speech/cache/TextToSpeechManager.h"
#include "speech/cache/VoiceNames.h"
#include "speech/voiceover/VoiceoverManager.h"
#include "tests/core/support/CoreTest.h"

namespace movra::test {

/// The speech services of a course scene, with one language for each case: "ru" (Yandex, though Google has it too),
/// "en" (Google), "fr" (Google with SSML), "de" (Azure), and no voice for any other. Offline at first.
struct SpeechEnvironment : CoreEnvironment
{
    struct Language : core::ILocalizationSettings
    {
        Task<> Init() override { co_return; }
        bool IsLoaded() const override { return true; }
        const QList<core::Locale>& AvailableLocales() const override { return locales; }
        Task<QList<core::Locale>> LoadLocales() override { co_return locales; }
        const core::Locale& SelectedLocale() const override { return locales.first(); }
        QString LoadingText() const override { return {}; }

        bool TryChangeLocale(const QString& id) override
        {
            // Any id is accepted, even one without a voice. The single entry is changed in place,
            // so `SelectedLocale` reports the new id at once.
            locales.first().Identifier = id;
            return true;
        }

        QList<core::Locale> locales{{.Identifier = "en"}};
    };

    struct TitleData : core::IRemoteConfigProvider
    {
        Task<QString> GetTitleData(QString, bool) override
        {
            // A default `Json` is null, so this lookup throws until a test fills in `urlData`.
            // That is what makes the environment start offline.
            if (urlData.is_null())
                throw core::KeyNotFoundError("Title data doesn't have urlData");
            co_return WriteJson(urlData);
        }

        Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
        Task<bool> CheckConnection() override { co_return true; }

        Json urlData;
    };

    SpeechEnvironment()
    {
        WriteFile(TempPath("voices.json"), R"({
            "YandexVoices": [{"LangCode": "ru-RU", "VoiceCode": "alena", "Speed": 1.5}],
            "GoogleVoices": [{"LangCode": "ru-RU", "VoiceCode": "unused"}, {"LangCode": "en-US", "VoiceCode": "en-US-A"},
                             {"LangCode": "fr-FR", "VoiceCode": "fr-A", "UseSSML": true, "Speed": 1.25}],
            "AzureVoices": [{"LangCode": "de-DE", "VoiceCode": "de-A", "Speed": 0.9}]})");
        system.BindInto(services);
        services.BindInstance<core::IDirectoryPath>(directoryPath);
        services.BindInstance(scenes);
        services.Bind<core::SceneLoader>();
        services.Bind<core::DynamicResolutionSettings>();
        services.Bind<core::LocalSettings>();
        // Built here and not in the member list, because `Settings()` can be resolved only after
        // the bindings above.
        voice.emplace(Settings(), directoryPath, language, speech);

        sound.Init(mixer);
        core::SoundSystem::Initialize(sound);
        QObject::connect(&FrameLoop::Instance(), &FrameLoop::Ticked, &mixer, [this] { sound.Update(); });
    }

    core::ILocalSettings& Settings() { return services.Get<core::LocalSettings>(); }

    /// Where the English voice keeps a text of course 7, without the extension.
    QString CachePath(const QString& text) const
    {
        // The folders are the locale, the voice code "en-US-A" with underscores for hyphens, and
        // the course. A change to the English voice above must be repeated here.
        return directoryPath.Audio() + "en/en_US_A/7/" + speech::VoiceId(text);
    }

    void CacheSilence(const QString& text, double seconds) const
    {
        // Four bytes for each of 24000 samples a second, so 0.5 seconds gives 48000 bytes. The
        // cast comes before the multiplication, which keeps the size a multiple of four.
        WriteFile(CachePath(text) + ".pcm", QByteArray(4 * qsizetype(24000 * seconds), 0));
    }

    Task<> Say(const QString& text)
    {
        return voice->Vocalize(text, speech::EVoiceOverContext::Course, false, true, "7");
    }

    Context process;
    SceneManager scenes{process};
    Context services;
    AudioMixer mixer{"Test", core::SoundMixerGroupNames()};
    core::SoundSystemBase sound{system.display};
    Language language;
    TitleData titleData;
    content::AmazonS3 store;
    // Holds on to the title data, language and store declared before it, so these must stay above.
    // `voice` comes last and is destroyed first, while the services it was given still exist.
    speech::TextToSpeechManager speech{titleData, language, store, TempPath("voices.json")};
    std::optional<speech::VoiceoverManager> voice;
};

} // namespace movra::test
