#pragma once

#include "speech/clients/ITextToSpeechProvider.h"

#include <QSet>

namespace movra::speech {

/// Yandex SpeechKit: one form-encoded request. The language and the voice are the request's; the rest, the speed
/// included, comes from the class's settings.
class YandexTTS : public ITextToSpeechProvider
{
public:
    enum class SPEmotion { neutral, evil, good };
    enum class SPSpeed { x0_1, x0_5, x1_0, x1_5, x2_0, x2_5, x3_0 };
    enum class SPCodec { lpcm, oggopus };
    enum class SPSampleRateHertz { _48000, _16000, _8000 };
    enum class SPAuthMode { IAMToken, APIKey };
    enum class SPLang { ru_RU, en_US, tr_TR };
    enum class SPVoice { oksana, jane, omazh, zahar, ermil, silaerkan, erkanyavas, alyss, nick, alena, filipp };
    enum class SPStorageMode { files, memory };

    struct Settings
    {
        SPEmotion emotion = SPEmotion::good;
        SPSpeed speed = SPSpeed::x1_0;
        SPCodec codec = SPCodec::oggopus;
        SPSampleRateHertz sampleRateHertz = SPSampleRateHertz::_48000;
        SPAuthMode AuthMode = SPAuthMode::APIKey;
        QString FolderID;

        // No request reads these.
        SPLang lang = SPLang::en_US;
        SPVoice voice = SPVoice::alena;
        SPStorageMode StorageMode = SPStorageMode::files;
        QString TextToVoice;
        QString AuthCode;
        QSet<QString> requestedSpeechList;
    };

    static Settings settings;

    /// The settings as the service spells them.
    static QString Emotion();
    static QString Speed();
    static QString Codec();
    static QString SampleRateHertz();
    static QString Lang();
    static QString Voice();

    static void CleanRequestsList() { settings.requestedSpeechList.clear(); }

    Task<QByteArray> SynthesizeAudioAsync(SpeechRequest request) override;
};

} // namespace movra::speech
