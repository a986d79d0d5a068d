/*
 * Maps the console's options to a JSON file and back. Attach reads the file first and connects the
 * change signals afterwards, so that loading doesn't write the file. From then on each signal
 * writes the whole set of options again. The two key tables serve both directions, which keeps the
 * names read and written the same.
 */
#include "core/console/ConfigSerializer.h"

#include "core/console/Config.h"
#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QFileInfo>

namespace movra::core {

namespace {

constexpr std::pair<const char*, bool MessageParts::*> PART_KEYS[] = {
    {"showDate", &MessageParts::showDate},     {"showAppTime", &MessageParts::showAppTime},
    {"showTag", &MessageParts::showTag},       {"showMessageType", &MessageParts::showMessageType},
    {"showSender", &MessageParts::showSender}, {"addColor", &MessageParts::addColor},
};
// Indexed by the MessageType value: the order must follow the enum, with one key for each of the
// MESSAGE_TYPE_COUNT types.
constexpr const char* TYPE_KEYS[] = {"showInfo", "showWarning", "showError", "showCommand"};

void Read(const Json& json, Config& config)
{
    MessageParts parts;
    // An absent key turns a part off, whereas an absent type key below leaves that type shown.
    for (const auto& [key, part] : PART_KEYS)
        parts.*part = Field(json, key, false);
    config.SetParts(parts);

    for (int type = 0; type < MESSAGE_TYPE_COUNT; ++type)
        config.ShowType(MessageType(type), Field(json, TYPE_KEYS[type], true));

    // The present tags are the fallback for an absent key, so they must be read before
    // RemoveAllTagsFromDisplay empties the list.
    QList<MessageTag> tags = Field(json, "displayedTags", config.DisplayedTags());
    tags.removeIf([](MessageTag tag) { return NameOf(tag).isEmpty(); });
    config.RemoveAllTagsFromDisplay();
    config.AddTagToDisplay(tags);
}

} // namespace

QString ConfigSerializer::ConfigPath()
{
    return SystemPaths::DataRoot() + "/config/logger.json";
}

void ConfigSerializer::Attach(Config& config)
{
    try {
        if (QFileInfo::exists(ConfigPath()))
            Read(ParseJson(ReadFile(ConfigPath())), config);
    } catch (const std::exception& error) {
        // Read may have thrown halfway, with some options already changed, so all three groups are
        // set again here.
        Log::PrintWarning("Can't read " + ConfigPath() + ": " + error.what());
        config.ShowAllVisual(false);
        config.ShowAllTypes(true);
        config.AddAllTagsToDisplay();
    }
    // config is also the context object, so the connections end with it and the captured reference
    // can't outlive it.
    for (const auto changed :
         {&Config::OnVisualChanged, &Config::OnDisplayedTypesChanged, &Config::OnDisplayedTagsChanged})
        QObject::connect(&config, changed, &config, [&config] { SerializeConfig(config); });
}

void ConfigSerializer::SerializeConfig(const Config& config)
{
    Json json;
    for (const auto& [key, part] : PART_KEYS)
        json[key] = config.Parts().*part;
    for (int type = 0; type < MESSAGE_TYPE_COUNT; ++type)
        json[TYPE_KEYS[type]] = config.IsDisplayed(MessageType(type));
    json["displayedTags"] = Json::array();
    for (const MessageTag tag : config.DisplayedTags())
        json["displayedTags"].push_back(int(tag));

    try {
        CreateParentFolder(ConfigPath());
        WriteFileAtomically(ConfigPath(), WriteJson(json, true));
    } catch (const Error& error) {
        Log::PrintError(error.what());
    }
}

} // namespace movra::core
