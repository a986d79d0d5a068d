#include "core/localization/ILocalizationDataProvider.h"

namespace movra::core {

void from_json(const Json& json, LocalizationBook& book)
{
    const Json* table = FindField(json, "Interface");
    if (!table || !table->is_object())
        throw JsonError("The table \"Interface\" is missing");
    for (const auto& [key, text] : table->items())
        book.interfaceLocalizedItems.emplace_back(QString::fromStdString(key), FromJson<QString>(text));
}

} // namespace movra::core
