/*
 * Converts tutorial records from and to JSON: the packed catalogue is only read, the user's
 * progress goes both ways. The two progress functions have to agree on keys and nesting, or saved
 * progress could not be read back.
 */
#include "guidance/tutorials/TutorialRecords.h"

#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::guidance {

TutorialsConfig TutorialsConfig::Load()
{
    // Declared outside the guarded block, so there is a catalogue to return when reading fails.
    TutorialsConfig config;
    const QString path = AssetPath("Tutorials.json");
    Guarded([&] { ReadField(ParseJson(ReadFile(path), path), "Tutorials", config.Tutorials); });
    return config;
}

void from_json(const Json& json, TutorialData& data)
{
    ReadField(json, "Name", data.Name);
    ReadField(json, "TitleLocalizedCode", data.TitleLocalizedCode);
}

void from_json(const Json& json, TutorialsProgress& progress)
{
    // A missing key means no progress, whereas a value of another kind, such as an array, is an
    // error for the caller.
    const Json entries = Field<Json>(json, "Tutorials", Json::object());
    if (!entries.is_object())
        throw JsonError("\"Tutorials\": An object was expected");
    for (const auto& [name, entry] : entries.items()) {
        progress.Tutorials[QString::fromStdString(name)] = {Field<TutorialData>(entry, "Data"),
                                                            Field<TutorialStates>(entry, "State")};
    }
}

void to_json(Json& json, const TutorialsProgress& progress)
{
    Json entries = Json::object();
    for (const auto& [name, entry] : progress.Tutorials) {
        const Json data{{"Name", entry.Data.Name}, {"TitleLocalizedCode", entry.Data.TitleLocalizedCode}};
        entries[name.toStdString()] = {{"Data", data}, {"State", entry.State}};
    }
    json = {{"Tutorials", entries}};
}

} // namespace movra::guidance
