#include "Documents.h"

namespace movra::packer {

namespace {

/// The fields that `defaults` names, taken from `source` where it has them.
Json Pick(const Json& source, Json defaults)
{
    for (auto& [key, value] : defaults.items())
        ReadField(source, key, value);
    return defaults;
}

/// The entries of one of the course's lists; those without an id get their position, counted from 1.
Json Numbered(const Course& course, const char* list, const QString& language)
{
    Json entries = Localize(Field<Json>(course.fields, list, Json::array()), language);
    for (size_t index = 0; index < entries.size(); ++index)
        entries[index].emplace("id", index + 1);
    return entries;
}

void AddItems(Json& items, const Json& parent, const QString& path, const ContentFolder& content)
{
    for (const Json& folder : Field<Json>(parent, "folders")) {
        const QString folderPath = path + Field<QString>(folder, "id");
        items.push_back({{"id", Field<int>(folder, "id")},
                         {"name", Field<Json>(folder, "name")},
                         {"type", "folder"},
                         {"compound_id", folderPath}});
        AddItems(items, folder, folderPath + '.', content);
    }
    for (const QString& id : Field<QStringList>(parent, "courses")) {
        const Course& course = *std::ranges::find(content.courses, id, &Course::Id);
        items.push_back({{"id", id.toInt()},
                         {"name", Field<Json>(course.fields, "name")},
                         {"type", "file"},
                         {"compound_id", path + id},
                         {"unit_id", id}});
    }
}

} // namespace

Json CourseList(const ContentFolder& content, const QString& language)
{
    static const Json defaults{{"tq_id", ""},
                               {"name", ""},
                               {"description", ""},
                               {"filter", Json::array()},
                               {"location", ""},
                               {"modes", Json::array()},
                               {"study_frame_id", 0},
                               {"camera_limit", 0},
                               {"background_location", ""},
                               {"status", 1}};
    std::map<int, Json> byId;
    for (const Course& course : content.courses)
        byId[course.Id().toInt()] = Localize(Pick(course.fields, defaults), language);
    Json courses = Json::array();
    std::ranges::copy(std::views::values(byId), std::back_inserter(courses));
    return {{CourseListKey, courses}};
}

Json LibraryIndex(const Json& library, const ContentFolder& content, const QString& language)
{
    Json items = Json::array();
    AddItems(items, library, "", content);
    // Without a path of its own the library's entry names the library and stays out of its tree.
    items.push_back({{"id", Field<int>(library, "id")},
                     {"name", Field<Json>(library, "name")},
                     {"type", "library"},
                     {"compound_id", ""}});
    // The application shows the entries of a folder in the reverse of their order in the file.
    std::reverse(items.begin(), items.end());
    return {{LibraryIndexKey, Localize(items, language)}};
}

Json StructureDocument(const Course& course, const QString& language)
{
    return {{"ObjectsStructure", Numbered(course, "ObjectsStructure", language)}};
}

Json AnimationsDocument(const Course& course, const QString& language)
{
    return {{"InteractiveAnimations", Numbered(course, "InteractiveAnimations", language)},
            {"Questions", Numbered(course, "Questions", language)}};
}

} // namespace movra::packer
