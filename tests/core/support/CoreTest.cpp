/*
 * Resets the process-wide application data and texts around each environment, so that nothing
 * leaks into the next test. The folders are checked before the variables are initialised from
 * them.
 */
#include "tests/core/support/CoreTest.h"

#include "core/config/AppData.h"
#include "core/localization/PackedTexts.h"
#include "core/texts/TextFieldData.h"

namespace movra::test {

void InstallTexts(const QString& languageCode)
{
    core::InstallPackedTexts(languageCode);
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
