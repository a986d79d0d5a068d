#include "core/localization/PackedTexts.h"

#include "core/localization/ILocalizationDataProvider.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QFile>
#include <QSet>

namespace movra::core {

namespace {

constexpr int FIRST_OWN_TEXT_ID = 9000;

QString TablePath(const QString& languageCode)
{
    return SystemPaths::PackedRoot() + "/Data/Books/Interface/" + languageCode + ".json";
}

QString ShippedLanguage(const QString& languageCode)
{
    return QFile::exists(TablePath(languageCode)) ? languageCode : "en";
}

TextTable ReadTable(const QString& languageCode)
{
    return FromJson<LocalizationBook>(ParseJson(ReadFile(TablePath(languageCode)))).interfaceLocalizedItems;
}

} // namespace

void InstallPackedTexts(const QString& languageCode)
{
    TextFieldData::CurrentLanguageCode = ShippedLanguage(languageCode);
    TextFieldData::Init(ReadTable(TextFieldData::CurrentLanguageCode));
}

TextTable WithOwnTexts(TextTable table, const QString& languageCode)
{
    const QString shipped = ShippedLanguage(languageCode);
    if (!QFile::exists(TablePath(shipped)))
        return table;
    QSet<QString> keys;
    for (const auto& [key, text] : std::as_const(table))
        keys.insert(key);
    for (const auto& [key, text] : ReadTable(shipped)) {
        if (key.toInt() >= FIRST_OWN_TEXT_ID && !keys.contains(key))
            table.emplace_back(key, text);
    }
    return table;
}

} // namespace movra::core
