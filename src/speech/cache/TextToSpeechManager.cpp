/*
 * Answers a request for a text's sound from the nearest place that has it. GetSpeech chooses the
 * voice, derives the paths from it, and tries the decoded file, the local Ogg file, the bucket and
 * at last a speech service. Every sound it returns was read from the decoded file by
 * ReadAudioFromPCM, after DecodeToCache wrote that file if need be. Cache files found damaged are
 * deleted, so that a later request gets them anew.
 */
#include "speech/cache/TextToSpeechManager.h"

#include "content/store/AmazonS3.h"
#include "content/store/S3UrlData.h"
#include "core/config/AppData.h"
#include "core/files/FileHandler.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "speech/cache/FormatConversionUtilities.h"
#include "speech/cache/TextIds.h"
#include "speech/cache/VoiceNames.h"
#include "speech/clients/AzureTTS.h"
#include "speech/clients/GoogleCloudTTS.h"
#include "speech/clients/YandexTTS.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace movra::speech {

using core::AppData;
using core::Log;
using core::SoundDefPtr;

namespace {

/// The speech services' keys, from the same title-data entry as the store's address.
struct VoiceSecrets
{
    QString YandexAuthToken;
    QString GoogleAuthToken;
    QString AzureAuth;
    QString AzureSubKey;
    QString AzureTTSPath;
};

void from_json(const Json& json, VoiceSecrets& secrets)
{
    ReadField(json, "YandexAuthToken", secrets.YandexAuthToken);
    ReadField(json, "GoogleAuthToken", secrets.GoogleAuthToken);
    ReadField(json, "AzureAuth", secrets.AzureAuth);
    ReadField(json, "AzureSubKey", secrets.AzureSubKey);
    ReadField(json, "AzureTTSPath", secrets.AzureTTSPath);
}

// Ties a service's name to the members that hold its voices and its key, so GetVoiceData and
// GetKeyForService can share one table and need no branch for each service.
struct Service
{
    // Leaves GetVoiceData as part of the choice and comes back to GetKeyForService, which finds
    // the row by it.
    const char* name;
    std::vector<LanguageVoiceData> VoiceConfig::*voices;
    QString VoiceSecrets::*key;
    std::shared_ptr<ITextToSpeechProvider> (*makeClient)();
};

template <class Client> std::shared_ptr<ITextToSpeechProvider> Make()
{
    return std::make_shared<Client>();
}

/// In the order of preference.
constexpr std::array SERVICES{
    Service{"Yandex", &VoiceConfig::YandexVoices, &VoiceSecrets::YandexAuthToken, &Make<YandexTTS>},
    Service{"Google", &VoiceConfig::GoogleVoices, &VoiceSecrets::GoogleAuthToken, &Make<GoogleCloudTTS>},
    Service{"Azure", &VoiceConfig::AzureVoices, &VoiceSecrets::AzureSubKey, &Make<AzureTTS>},
};

/// One pass does what removing the innermost groups again and again would.
QString WithoutParentheses(const QString& text)
{
    // Each opening bracket notes its place in `kept`, and the closing one cuts the text back to
    // there. "a (b (c) d) e" is cut to "a (b " at the first closing bracket and to "a " at the
    // second, and ends as "a  e" with two spaces. A bracket without a partner stays in the text.
    QString kept;
    std::vector<qsizetype> openings;
    for (const QChar character : text) {
        if (character == ')' && !openings.empty()) {
            kept.truncate(openings.back());
            openings.pop_back();
            continue;
        }
        if (character == '(')
            openings.push_back(kept.size());
        kept += character;
    }
    return kept;
}

/// Decodes into the cache; a stream without samples leaves no file.
Task<SoundDefPtr> DecodeToCache(QByteArray ogg, QString pcmPath)
{
    co_await FormatConversionUtilities::ConvertOggBytesToPCMFile(pcmPath, ogg);
    try {
        co_return co_await TextToSpeechManager::ReadAudioFromPCM(pcmPath);
    } catch (const Error&) {
        // A file left here would count as a hit in GetSpeech without `convertToPcm`, where it is
        // enough that the file exists.
        QFile::remove(pcmPath);
        throw;
    }
}

} // namespace

TextToSpeechManager::TextToSpeechManager(core::IRemoteConfigProvider& remoteConfig,
                                         core::ILocalizationSettings& localizationSettings, content::AmazonS3& amazonS3,
                                         QString voiceConfigPath)
    : _remoteConfig(remoteConfig),
      _localizationSettings(localizationSettings),
      _amazonS3(amazonS3),
      _voiceConfigPath(std::move(voiceConfigPath))
{}

QString TextToSpeechManager::FilterText(QString text)
{
    // An opening that is not closed on its line skips the rest of the line, which keeps the search linear.
    static const QRegularExpression tag(R"(<[^>\n]*+(*SKIP)>)");
    static const QRegularExpression bracketed(R"(\[[^\]\n]*+(*SKIP)\])");
    const auto without = [](const QString& source, const QRegularExpression& pattern) {
        return source.split(pattern).join("");
    };
    // Tags go first, so that a bracket inside a tag cannot pair with one in the text. Round
    // brackets follow, then square ones: "Hi (loud) [x]" becomes "Hi  [x]" and then "Hi" with two
    // spaces behind it.
    return without(WithoutParentheses(without(text, tag)), bracketed).replace("&quot;", "\"");
}

TextToSpeechManager::VoiceChoice TextToSpeechManager::GetVoiceData() const
{
    if (const auto config = VoiceConfig::Load(_voiceConfigPath)) {
        // The first service with a voice for the locale wins, so Azure is reached only when
        // neither Yandex nor Google has one.
        for (const Service& service : SERVICES) {
            // The pointer leads into `config`, which ends with this call; the returned choice
            // therefore holds a copy of the voice.
            if (const auto* voice =
                    VoiceConfig::Find(*config.*service.voices, _localizationSettings.SelectedLocaleCode()))
                return {*voice, service.makeClient(), service.name};
        }
    } else {
        Log::PrintWarning("Voice configs was not found");
    }
    throw LanguageIsNotSupportedInTextToSpeech(core::TextFieldData::GetText(TextId::SpeechLanguageNotSupported));
}

bool TextToSpeechManager::CheckTextToSpeechAvailable() const
{
    const QString code = _localizationSettings.SelectedLocaleCode();
    if (code == "ru")
        return true;
    // For other languages a Google or an Azure voice is needed, and a missing config means that
    // there is none.
    const auto config = VoiceConfig::Load(_voiceConfigPath);
    return config && (VoiceConfig::Find(config->GoogleVoices, code) || VoiceConfig::Find(config->AzureVoices, code));
}

Task<QString> TextToSpeechManager::GetKeyForService(QString serviceName)
{
    const VoiceSecrets secrets = co_await _remoteConfig.GetTitleData<VoiceSecrets>(content::URL_DATA_KEY);
    const auto service = std::ranges::find(SERVICES, serviceName, &Service::name);
    // An unknown service name gives an empty key, not an error.
    co_return service == SERVICES.end() ? QString() : secrets.*service->key;
}

Task<SoundDefPtr> TextToSpeechManager::GetSpeech(QString localCachePath, QString remoteCachePath, QString filename,
                                                 QString text, QString unitCode, bool convertToPcm)
{
    // Comes first because the voice code is part of every path; a language without a voice
    // therefore throws even if audio lies in a cache.
    const VoiceChoice choice = GetVoiceData();
    // Voice "en-US-A", unit "u1" and filename "42" give "/en_US_A/u1/42". Without a unit it is
    // "/en_US_A/42".
    const QString name = '/' + VoiceFolder(choice.voice.VoiceCode, unitCode) + '/' + filename;
    const Entry entry{localCachePath + name + ".pcm", localCachePath + name + ".ogg", remoteCachePath + name + ".ogg"};

    if (QFile::exists(entry.pcmPath)) {
        // Such a caller only wants the audio to be cached, so the file is not even read.
        if (!convertToPcm)
            co_return nullptr;
        try {
            co_return co_await ReadAudioFromPCM(entry.pcmPath);
        } catch (const Error& error) {
            // With the unreadable file gone, the search goes on at the Ogg file as if nothing had
            // been decoded yet.
            QFile::remove(entry.pcmPath);
            Log::PrintWarning(error.Message());
        }
    }
    // One call serves both local files, as they share a folder.
    CreateParentFolder(entry.pcmPath);

    if (!QFile::exists(entry.oggPath)) {
        // Only the steps below need the network; a local Ogg file is decoded offline too.
        if (AppData::IsInAutonomousMode() || !AppData::IsInternetAvailable)
            co_return nullptr;
        const auto urlData = co_await _remoteConfig.GetTitleData<content::S3UrlData>(content::URL_DATA_KEY);
        const bool isShared = co_await _amazonS3.FileExistsOnBucket(entry.remoteKey, urlData.Bucket);
        if (!isShared)
            co_return co_await Synthesize(choice, text, entry, urlData.Bucket, convertToPcm);
        co_await _amazonS3.DownloadFileFromAws(urlData.Bucket, entry.remoteKey, entry.oggPath);
    }
    // The Ogg file is in place by now, found or downloaded. Decoding it can wait until a sound is
    // asked for.
    if (!convertToPcm)
        co_return nullptr;
    co_return co_await ReadLocalOgg(entry);
}

Task<SoundDefPtr> TextToSpeechManager::ReadLocalOgg(Entry entry)
{
    const QByteArray bytes = co_await core::FileHandler::ReadBytesFileAsync(entry.oggPath);
    try {
        co_return co_await DecodeToCache(bytes, entry.pcmPath);
    } catch (const DamagedAudioError&) {
        // The next request then turns to the bucket or a speech service instead of failing on the
        // same bytes. Errors of another kind leave the file in place.
        QFile::remove(entry.oggPath);
        throw;
    }
}

Task<SoundDefPtr> TextToSpeechManager::Synthesize(VoiceChoice choice, QString text, Entry entry, QString bucket,
                                                  bool convertToPcm)
{
    const QFileInfo pcm(entry.pcmPath);
    const QString key = co_await GetKeyForService(choice.serviceName);
    const SpeechRequest request{text, pcm.path(), pcm.fileName(), choice.voice, key};
    const QByteArray bytes = co_await choice.provider->SynthesizeAudioAsync(request);
    // AzureTTS and GoogleCloudTTS answer an HTTP failure with empty audio; it becomes an error
    // here, before anything is cached.
    if (bytes.isEmpty())
        throw Error("The speech service " + choice.serviceName + " gave no audio");

    // Decoded first in any case: what goes into the shared cache reaches every device.
    const SoundDefPtr sound = co_await DecodeToCache(bytes, entry.pcmPath);
    Log::Print("Uploading " + entry.oggPath + " into AWS");
    // Not awaited, so the sound does not wait for the bucket. The upload takes its arguments by
    // value, since it can go on after this coroutine has ended.
    Spawn(&_uploads, UploadAudioToCache(bytes, entry.oggPath, entry.remoteKey, bucket));
    co_return convertToPcm ? sound : nullptr;
}

Task<> TextToSpeechManager::UploadAudioToCache(QByteArray bytes, QString localCachePath, QString s3Path, QString bucket)
{
    if (bytes.isEmpty())
        co_return;
    co_await core::FileHandler::WriteBytesFileAsync(localCachePath, bytes);
    // The upload reads the local file, so the write has to be finished first.
    co_await _amazonS3.UploadFileToBucket(localCachePath, bucket, s3Path);
}

Task<SoundDefPtr> TextToSpeechManager::ReadAudioFromPCM(QString fullFileName)
{
    Log::Print("starting: " + fullFileName);
    std::vector<float> samples = co_await FormatConversionUtilities::LoadAudioDataFromPCMFile(fullFileName);
    // A file of zero bytes passes the length check in ReadSamples and is caught here; GetSpeech
    // and DecodeToCache answer the error by deleting it.
    if (samples.empty())
        throw DamagedAudioError(fullFileName + " holds no samples");

    const auto sound = std::make_shared<core::SoundDef>();
    sound->clips.push_back(
        AudioClip::Create("currentPlayback", std::move(samples), 1, FormatConversionUtilities::SAMPLE_RATE));
    sound->soundGroup = core::SoundMixerGroup::Narrative;
    sound->spatialBlend = 0;
    co_return sound;
}

} // namespace movra::speech
