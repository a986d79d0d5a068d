/*
 * Reads a content folder from disk into courses and loose assets, and handles texts written in
 * several languages. The constructor parses content.json if there is one and then gathers the tree
 * below. JSON values keep all their languages until Localize picks one.
 */
#include "ContentFolder.h"

#include "platform/system/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace movra::packer {

namespace {

Json ReadObject(const QString& file)
{
    Json value = ParseJson(ReadFile(file), file);
    if (!value.is_object())
        throw Error(file + ": a JSON object was expected");
    return value;
}

// A folder with a course.json ends the descent, so the model and pictures in it never become
// assets. Entries are sorted by name and files come before subfolders, which keeps the order the
// same between runs and settles which file FindAsset finds first.
void Gather(const QDir& folder, ContentFolder& content)
{
    if (folder.exists("course.json")) {
        content.courses.push_back({folder.path(), ReadObject(folder.filePath("course.json"))});
        return;
    }
    for (const QFileInfo& file :
         folder.entryInfoList({"*.glb", "*.gltf", "*.png", "*.jpg", "*.jpeg"}, QDir::Files, QDir::Name))
        content.assets.append(file.filePath());
    // Symbolic links are left out, as one that leads back to a parent would make the recursion
    // endless.
    for (const QFileInfo& inner :
         folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        Gather(inner.filePath(), content);
}

} // namespace

// If both exist, model.gltf wins. If neither does, the path of model.glb is returned all the same,
// so the file need not exist.
QString Course::ModelFile() const
{
    return QFile::exists(folder + "/model.gltf") ? folder + "/model.gltf" : folder + "/model.glb";
}

ContentFolder::ContentFolder(const QString& folder) : path(QDir::cleanPath(folder))
{
    if (!QFileInfo(path).isDir())
        throw Error(path + ": no such folder");
    if (QFile::exists(File()))
        fields = ReadObject(File());
    Gather(path, *this);
}

QString ContentFolder::Name() const
{
    // The path is made absolute first, because one such as "." does not contain the name of the
    // folder.
    return Field(fields, "name", QFileInfo(QDir(path).absolutePath()).fileName());
}

QString ContentFolder::FindAsset(const QString& key) const
{
    const auto found = std::ranges::find(assets, key, AssetKey);
    return found == assets.end() ? QString() : *found;
}

QString AssetKey(const QString& file)
{
    // Only the last suffix is dropped: "a/Gear.v2.glb" has the key "Gear.v2".
    return QFileInfo(file).completeBaseName();
}

bool IsGltfFile(const QString& file)
{
    return file.endsWith(".glb", Qt::CaseInsensitive) || file.endsWith(".gltf", Qt::CaseInsensitive);
}

// One key or value of another kind makes it an ordinary object: {"en": "A", "name": "B"} is no
// translated text, since "name" is no language code. Neither is an empty object.
bool IsTranslatedText(const Json& value)
{
    static const QRegularExpression languageCode("^[a-z]{2}(-[A-Za-z]+)?$");
    if (!value.is_object() || value.empty())
        return false;
    for (const auto& [key, text] : value.items()) {
        if (!text.is_string() || !languageCode.match(QString::fromStdString(key)).hasMatch())
            return false;
    }
    return true;
}

Json Localize(const Json& value, const QString& language)
{
    // A language that the text lacks gives an empty string.
    if (IsTranslatedText(value))
        return value.value(language.toStdString(), "");
    Json localized = value;
    if (localized.is_structured()) {
        for (Json& member : localized)
            member = Localize(member, language);
    }
    return localized;
}

} // namespace movra::packer
