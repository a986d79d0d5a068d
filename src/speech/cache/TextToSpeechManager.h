#pragma once

#include "core/sound/SoundDef.h"
#include "speech/cache/VoiceConfig.h"
#include "speech/clients/ITextToSpeechProvider.h"

#include <QObject>

namespace movra::core {
class ILocalizationSettings;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::content {
class AmazonS3;
}

namespace movra::speech {

/// No voice serves the selected language.
class LanguageIsNotSupportedInTextToSpeech : public Error
{
public:
    using Error::Error;
};

/// Finds the sound of a text: decoded on the device, encoded on the device, in the bucket's shared cache, and only then
/// from a speech service, whose answer it shares with every other device.
class TextToSpeechManager
{
public:
    struct VoiceChoice
    {
        LanguageVoiceData voice;
        std::shared_ptr<ITextToSpeechProvider> provider;
        QString serviceName;
    };

    TextToSpeechManager(core::IRemoteConfigProvider& remoteConfig, core::ILocalizationSettings& localizationSettings,
                        content::AmazonS3& amazonS3, QString voiceConfigPath = VoiceConfig::PackedPath());

    /// Null when the text is cached nowhere and the device is offline, and always without `convertToPcm`.
    Task<core::SoundDefPtr> GetSpeech(QString localCachePath, QString remoteCachePath, QString filename, QString text,
                                      QString unitCode, bool convertToPcm);

    /// Drops what is not to be spoken: markup, and whatever stands in round or square brackets.
    static QString FilterText(QString text);

    /// The voice of the selected language. Throws LanguageIsNotSupportedInTextToSpeech.
    VoiceChoice GetVoiceData() const;
    bool CheckTextToSpeechAvailable() const;
    Task<QString> GetKeyForService(QString serviceName);

    /// Keeps the audio on the device, then puts it into the shared cache.
    Task<> UploadAudioToCache(QByteArray bytes, QString localCachePath, QString s3Path, QString bucket);

    static Task<core::SoundDefPtr> ReadAudioFromPCM(QString fullFileName);

private:
    /// The places of one text's audio.
    struct Entry
    {
        QString pcmPath;
        QString oggPath;
        QString remoteKey;
    };

    Task<core::SoundDefPtr> ReadLocalOgg(Entry entry);
    Task<core::SoundDefPtr> Synthesize(VoiceChoice choice, QString text, Entry entry, QString bucket,
                                       bool convertToPcm);

    core::IRemoteConfigProvider& _remoteConfig;
    core::ILocalizationSettings& _localizationSettings;
    content::AmazonS3& _amazonS3;
    QString _voiceConfigPath;
    QObject _uploads;
};

} // namespace movra::speech
