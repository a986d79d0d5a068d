#include "tests/core/support/CoreTest.h"

#include "core/config/AppData.h"
#include "core/localization/ILocalizationDataProvider.h"
#include "platform/system/SystemPaths.h"

namespace movra::test {

void InstallTexts(const QString& languageCode)
{
    const Json table =
        ParseJson(ReadFile(SystemPaths::PackedRoot() + "/Data/Books/Interface/" + languageCode + ".json"));
    core::TextFieldData::CurrentLanguageCode = languageCode;
    core::TextFieldData::Init(FromJson<core::LocalizationBook>(table).interfaceLocalizedItems);
}

CoreEnvironment::CoreEnvironment()
{
    core::AppData::Reset();
    directoryPath.CheckDirectories();
    core::ConfigVar::Init(directoryPath);
    InstallTexts();
}

CoreEnvironment::~CoreEnvironment()
{
    core::AppData::Reset();
    core::TextFieldData::Reset();
}

} // namespace movra::test
