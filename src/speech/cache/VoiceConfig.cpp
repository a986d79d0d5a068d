/*
 * Reads the voices from a JSON file and looks them up by locale. Load parses the file anew on each
 * call, and a pointer from Find is good only as long as the list it was given.
 */
#include "speech/cache/VoiceConfig.h"

#include "platform/json/Json.h"
#include "platform/system/Files.h"

#include <QFile>

namespace movra::speech {

static void from_json(const Json& json, LanguageVoiceData& voice)
{
    ReadField(json, "LangCode", voice.LangCode);
    ReadField(json, "VoiceCode", voice.VoiceCode);
    ReadField(json, "UseSSML", voice.UseSSML);
    ReadField(json, "Speed", voice.Speed);
}

std::optional<VoiceConfig> VoiceConfig::Load(const QString& path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    const Json json = ParseJson(ReadFile(path), path);
    VoiceConfig config;
    ReadField(json, "YandexVoices", config.YandexVoices);
    ReadField(json, "GoogleVoices", config.GoogleVoices);
    ReadField(json, "AzureVoices", config.AzureVoices);
    return config;
}

const LanguageVoiceData* VoiceConfig::Find(const std::vector<LanguageVoiceData>& voices, const QString& localeCode)
{
    // Compares by prefix, and the order of the list decides: "en" fits both "en-GB" and "en-US",
    // and the earlier entry is taken.
    const auto found =
        std::ranges::find_if(voices, [&](const auto& voice) { return voice.LangCode.startsWith(localeCode); });
    return found == voices.end() ? nullptr : &*found;
}

} // namespace movra::speech
