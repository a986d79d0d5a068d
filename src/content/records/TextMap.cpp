#include "content/records/TextMap.h"

namespace movra::content {

TextMap ReadTextMap(const Json& json)
{
    if (!json.is_object())
        throw JsonError("An object was expected");
    TextMap texts;
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        if (!value.is_structured())
            texts.insert(QString::fromStdString(name), ToText(value));
    }
    return texts;
}

Json WriteTextMap(const TextMap& texts)
{
    // Appended directly: the names are distinct, and inserting would search all earlier ones for each.
    Json::object_t members;
    members.reserve(texts.size());
    for (auto entry = texts.begin(); entry != texts.end(); ++entry)
        members.emplace_back(entry.key().toStdString(), entry.value());
    return members;
}

} // namespace movra::content
