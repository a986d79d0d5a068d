/*
 * Checks a whole content folder and collects the mistakes as lines of text, so that one run can
 * report many. The names and languages come first, then the course ids, then the libraries that
 * refer to those ids, and last each course and asset with its files. The order matters, as each
 * stage uses what the one before has gathered.
 */
#include "Check.h"

#include "CourseCheck.h"

#include "platform/gltf/Gltf.h"
#include "platform/system/Files.h"

#include <QImage>

namespace movra::packer {

namespace {

// Walks the tree of folders and adds each course it meets to `shelved`, which the whole walk
// shares. The set of ids is new at each level, so folder 1 may itself hold a folder 1, but not two
// of them.
void CheckFolders(const Place& parent, const ContentFolder& content, const QStringList& courseIds, QStringList& shelved)
{
    QSet<int> ids;
    for (const Place& folder : parent["folders"].Items()) {
        const int id = folder["id"].Integer();
        folder["id"].Require(id > 0 && !ids.contains(id),
                             "a folder needs a number above 0 that its neighbours do not have");
        ids.insert(id);
        folder["name"].Translations(content.Languages());
        CheckFolders(folder, content, courseIds, shelved);
    }
    for (const Place& course : parent["courses"].Items()) {
        course.Require(courseIds.contains(course.Text()), "there is no course " + Quoted(course.Text()));
        // Unknown ids are added as well; FindMistakes only asks whether the id of an existing
        // course is in the list.
        shelved.append(course.Text());
    }
}

/// Gives the ids of the courses that stand in a library.
QStringList CheckLibraries(const Place& root, const ContentFolder& content, const QStringList& courseIds)
{
    QStringList shelved;
    QSet<int> ids;
    for (const Place& library : root["libraries"].Items()) {
        const int id = library["id"].Integer();
        library["id"].Require(id > 0 && !ids.contains(id), "a library needs a number above 0 of its own");
        ids.insert(id);
        library["name"].Translations(content.Languages());
        CheckFolders(library, content, courseIds, shelved);
    }
    return shelved;
}

void CheckNames(const Place& root)
{
    // The name may be left out, as ContentFolder::Name then falls back to the name of the folder.
    root["name"].Require(!root["name"] || IsSafePathPart(root["name"].Text()), "the name must be fit for a folder");
    // Each code becomes the key of an object with one entry, so it meets the same pattern as the
    // keys of translated texts: "en" passes, "EN" does not.
    for (const Place& language : root["languages"].Items())
        language.Require(IsTranslatedText({{language.Text().toStdString(), ""}}),
                         "a language code such as \"en\" was expected");
    // A missing list stands for English alone, but a list that is present must not be empty.
    root["languages"].Require(!root["languages"] || !root["languages"].Items().empty(),
                              "at least one language is needed");
}

void CheckAsset(const QString& file, const ContentFolder& content, QStringList& mistakes, QStringList& warnings)
{
    // FindAsset gives the first file with the key. With a/Gear.png and b/Gear.glb both have the
    // key "Gear": the first finds itself, and only the second is reported.
    if (const QString first = content.FindAsset(AssetKey(file)); first != file)
        mistakes.append(file + ": has the same name, and so the same key, as " + first);
    if (IsGltfFile(file))
        TryReadModel(file, false, mistakes, warnings);
    else if (QImage(file).isNull())
        mistakes.append(file + ": is no picture that can be read");
}

} // namespace

QStringList FindMistakes(const ContentFolder& content, QStringList& warnings)
{
    QStringList mistakes;
    const Place root(content.fields, content.File(), mistakes);
    CheckNames(root);
    // The later checks read the texts in the listed languages, so a faulty list would bring a
    // train of further mistakes.
    if (!mistakes.isEmpty())
        return mistakes;

    // All ids are gathered before the libraries are checked, since a library may name any course.
    QStringList ids;
    for (const Course& course : content.courses) {
        const Place id = Place(course.fields, course.File(), mistakes)["tq_id"];
        const int number = id.Text().toInt();
        // Turning the number back into text catches other spellings: "007" becomes "7" and
        // differs. "12a" and numbers too large for an int give 0 and fail the first condition.
        id.Require(number > 0 && QString::number(number) == id.Text(),
                   "a whole number without leading zeros was expected");
        id.Require(!ids.contains(id.Text()), "another course has the id " + Quoted(id.Text()));
        ids.append(id.Text());
    }
    const QStringList shelved = CheckLibraries(root, content, ids);
    for (const Course& course : content.courses) {
        const Place id = Place(course.fields, course.File(), mistakes)["tq_id"];
        id.Require(shelved.contains(id.Text()), "no library of content.json holds this course");
        CheckCourse(course, content, mistakes, warnings);
    }
    for (const QString& asset : content.assets)
        CheckAsset(asset, content, mistakes, warnings);
    return mistakes;
}

} // namespace movra::packer
