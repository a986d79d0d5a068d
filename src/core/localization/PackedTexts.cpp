#include "core/localization/PackedTexts.h"

#include "core/localization/ILocalizationDataProvider.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QFile>

namespace movra::core {

void InstallPackedTexts(const QString& languageCode)
{
    const auto path = [](const QString& code) {
        return SystemPaths::PackedRoot() + "/Data/Books/Interface/" + code + ".json";
    };
    const QString code = QFile::exists(path(languageCode)) ? languageCode : "en";
    TextFieldData::CurrentLanguageCode = code;
    TextFieldData::Init(FromJson<LocalizationBook>(ParseJson(ReadFile(path(code)))).interfaceLocalizedItems);
}

} // namespace movra::core
