/*
 * Reads and writes a package folder, whose package.json lists each file with its kind and target.
 * PackageWriter loads the earlier listing when it is made, writes files as they are added, and in
 * Finish compares the two listings to remove what is no longer named.
 */
#include "Package.h"

#include "platform/system/Files.h"

namespace movra::packer {

namespace {

// In the order of PackageFile::Kind: ReadPackage turns an index into a kind and Finish does the
// reverse, so a new kind needs its name at the same position.
const QStringList KindNames{"plain", "list", "bundle", "presentation"};

QString ListingPath(const QString& folder)
{
    return folder + "/package.json";
}

/// A package may come from anyone, so its paths must stay in their folders.
QString RelativePath(const Json& entry, const char* key)
{
    const auto path = Field<QString>(entry, key);
    // An empty text has no parts to check, which lets the empty target of a bundle pass.
    for (const QString& part : path.split('/', Qt::SkipEmptyParts))
        RequireSafePathPart(part);
    return path;
}

bool Holds(const QString& path, const QByteArray& bytes)
{
    // The size is compared first, so a file of another length is not read.
    const QFileInfo file(path);
    return file.isFile() && file.size() == bytes.size() && ReadFile(path) == bytes;
}

} // namespace

std::vector<PackageFile> ReadPackage(const QString& folder)
{
    std::vector<PackageFile> files;
    for (const Json& entry : Field<Json>(ParseJson(ReadFile(ListingPath(folder)), ListingPath(folder)), "files")) {
        const auto kind = KindNames.indexOf(Field<QString>(entry, "kind"));
        if (kind < 0)
            throw Error(ListingPath(folder) + ": a file is of an unknown kind");
        files.push_back({RelativePath(entry, "path"), PackageFile::Kind(kind), RelativePath(entry, "target")});
    }
    return files;
}

void WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    if (Holds(path, bytes))
        return;
    CreateParentFolder(path);
    WriteFileAtomically(path, bytes);
}

PackageWriter::PackageWriter(QString folder) : _folder(std::move(folder))
{
    if (QFile::exists(ListingPath(_folder)))
        _earlier = ReadPackage(_folder);
}

void PackageWriter::Add(const PackageFile& file, const QByteArray& bytes)
{
    WriteIfChanged(CombinePath(_folder, file.path), bytes);
    _files.push_back(file);
}

QString PackageWriter::FindUnchanged(const QString& subfolder, const QByteArray& bytes) const
{
    // Compares with the bytes now on disk, not just the listing; the first match in listing order
    // wins.
    const auto found = std::ranges::find_if(_earlier, [&](const PackageFile& file) {
        return file.path.startsWith(subfolder) && Holds(CombinePath(_folder, file.path), bytes);
    });
    return found == _earlier.end() ? QString() : found->path;
}

void PackageWriter::Finish() const
{
    Json files = Json::array();
    QSet<QString> paths;
    for (const PackageFile& file : _files) {
        files.push_back({{"path", file.path}, {"kind", KindNames[int(file.kind)]}, {"target", file.target}});
        paths.insert(file.path);
    }
    CreateFolder(_folder);
    // The new listing is in place before anything is removed, so a run cut short here does not
    // leave a listing that names deleted files.
    WriteFileAtomically(ListingPath(_folder), WriteJson({{"files", files}}, true));
    for (const PackageFile& file : _earlier) {
        if (!paths.contains(file.path))
            QFile::remove(CombinePath(_folder, file.path));
    }
}

} // namespace movra::packer
