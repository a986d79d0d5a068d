#pragma once

#include "platform/runtime/Assets.h"

#include <optional>
#include <vector>

namespace movra::speech {

/// One voice of one speech service.
struct LanguageVoiceData
{
    /// The voice serves every language code that this tag starts with.
    QString LangCode;
    QString VoiceCode;
    bool UseSSML = false;
    float Speed = 1;
};

/// The voices of this installation, by service.
struct VoiceConfig
{
    static QString PackedPath() { return AssetPath("VoiceConfigs/VoiceConfig.json"); }

    /// None when the file is missing.
    static std::optional<VoiceConfig> Load(const QString& path = PackedPath());

    /// The first voice of a list that serves the language; null when there is none.
    static const LanguageVoiceData* Find(const std::vector<LanguageVoiceData>& voices, const QString& localeCode);

    std::vector<LanguageVoiceData> YandexVoices;
    std::vector<LanguageVoiceData> GoogleVoices;
    std::vector<LanguageVoiceData> AzureVoices;
};

} // namespace movra::speech
