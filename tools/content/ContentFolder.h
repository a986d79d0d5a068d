#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <vector>

namespace movra::packer {

/// A folder with a course.json, whose texts are still in all their languages.
struct Course
{
    QString folder;
    Json fields;

    QString File() const { return folder + "/course.json"; }
    QString Id() const { return Field<QString>(fields, "tq_id"); }
    QString Location() const { return Field<QString>(fields, "location"); }
    bool Offers(const QString& mode) const { return Field<QStringList>(fields, "modes").contains(mode); }

    /// model.glb or model.gltf, whichever is there.
    QString ModelFile() const;
};

/// What an author has written; docs/content.md describes it.
struct ContentFolder
{
    QString path;
    /// Of content.json, which a folder without courses need not have.
    Json fields = Json::object();
    std::vector<Course> courses;
    /// The glTF files and pictures outside the courses. Each becomes a bundle, keyed by its name.
    QStringList assets;

    /// Throws Error, naming the file, for one that cannot be read or is no JSON object.
    explicit ContentFolder(const QString& folder);

    QString File() const { return path + "/content.json"; }
    QString Name() const;
    QStringList Languages() const { return Field<QStringList>(fields, "languages", {"en"}); }
    Json Libraries() const { return Field<Json>(fields, "libraries", Json::array()); }

    /// The file of the asset with that key; empty without one.
    QString FindAsset(const QString& key) const;
};

QString AssetKey(const QString& file);
bool IsGltfFile(const QString& file);

/// Whether the value is a text in several languages: {"en": "Piston", "ru": "Поршень"}.
bool IsTranslatedText(const Json& value);

/// The value with every translated text in it replaced by the text of one language.
Json Localize(const Json& value, const QString& language);

} // namespace movra::packer
