#pragma once

#include "core/texts/TextFieldData.h"
#include "platform/json/Json.h"
#include "platform/runtime/Task.h"

namespace movra::core {

/// The interface string table of one language: {"Interface": {key: text}}.
struct LocalizationBook
{
    TextTable interfaceLocalizedItems;
};

void from_json(const Json& json, LocalizationBook& book);

/// Supplies the interface string tables.
class ILocalizationDataProvider
{
public:
    virtual ~ILocalizationDataProvider() = default;

    virtual Task<std::shared_ptr<const LocalizationBook>> GetLocalizedStrings(QString languageCode) = 0;
    /// Downloads the table again, whatever is on the device.
    virtual Task<> ReloadBooks(QString languageCode) = 0;
    virtual bool IsLocalDataExist(const QString& languageCode) = 0;
};

} // namespace movra::core
