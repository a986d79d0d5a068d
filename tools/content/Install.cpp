/*
 * Copies a package into the application's data folders and keeps a receipt of what it put there.
 * Install reads the whole listing first, then hands each file, in listing order, to the step for
 * its kind. Plain files, presentations and single list entries pass through Receipt::Accepts,
 * which compares the bytes on disk with the offered ones and with the digest of the last install.
 * Bundles go to the bundle cache without touching the receipt, which is saved once, after the last
 * file.
 */
#include "Install.h"

#include "Documents.h"
#include "Package.h"

#include "core/files/DirectoryPath.h"
#include "platform/bundles/BundleCache.h"
#include "platform/system/Device.h"
#include "platform/system/Files.h"

#include <QCryptographicHash>

namespace movra::packer {

namespace {

/// Remembers what was installed where, which is how a later run tells its own files from the user's.
class Receipt
{
public:
    explicit Receipt(QString path) : _path(std::move(path))
    {
        if (QFile::exists(_path))
            _digests = ParseJson(ReadFile(_path), _path).get<decltype(_digests)>();
    }

    bool Lists(const QString& place) const { return _digests.contains(place.toStdString()); }

    /// Whether `offered` is to be written to a place that holds `present`.
    bool Accepts(const QString& place, const std::optional<QByteArray>& present, const QByteArray& offered)
    {
        const auto known = _digests.find(place.toStdString());
        // Nothing there, or the offered bytes already there: the place counts as ours. Otherwise
        // the present bytes must have the recorded digest. With A installed and B offered, a place
        // that holds A gets B, while one that holds C keeps C and its old digest.
        const bool isOurs =
            !present || present == offered || (known != _digests.end() && known->second == Digest(*present));
        if (isOurs)
            _digests[place.toStdString()] = Digest(offered);
        // Equal bytes are entered in the receipt but not written again, so a later package can
        // renew them.
        return isOurs && present != offered;
    }

    void Save() const { WriteIfChanged(_path, WriteJson(nlohmann::json(_digests), true)); }

private:
    static std::string Digest(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
    }

    QString _path;
    std::map<std::string, std::string> _digests;
};

void InstallFile(const QByteArray& bytes, const QString& path, const QString& place, Receipt& receipt)
{
    if (receipt.Accepts(place, QFile::exists(path) ? std::optional(ReadFile(path)) : std::nullopt, bytes))
        WriteIfChanged(path, bytes);
}

void InstallBundle(const QString& source, const BundleCache& cache)
{
    // Pack names a bundle's file by its primary key, so the file name alone finds it in the cache.
    // The source is read only if the cache lacks it.
    const BundleLocation bundle{.primaryKey = QFileInfo(source).fileName()};
    if (!cache.Contains(bundle))
        cache.Add(bundle, ReadFile(source));
}

void InstallList(const Json& offered, const QString& path, const QString& place, Receipt& receipt)
{
    const char* listKey = FindField(offered, CourseListKey) ? CourseListKey : LibraryIndexKey;
    // The library's own entry has an empty compound_id, so it gets a fixed identity. Courses go by
    // tq_id, folders and files of a library index by compound_id.
    const auto identity = [](const Json& entry) {
        return Field<QString>(entry, "type") == "library" ? "library"
                                                          : Field(entry, "tq_id", Field<QString>(entry, "compound_id"));
    };
    const Json present = QFile::exists(path) ? Field<Json>(ParseJson(ReadFile(path), path), listKey) : Json();

    auto entries = FromJson<std::vector<Json>>(present);
    // Without a present list the file is written even if the offered list is empty.
    bool hasChanged = present.is_null();
    for (const Json& entry : Field<Json>(offered, listKey)) {
        const auto found = std::ranges::find(entries, identity(entry), identity);
        const auto held = found == entries.end() ? std::nullopt : std::optional(WriteJson(*found));
        // Each entry has its own place in the receipt, such as "a.json#1.2", so one that the user
        // changed does not hold back the others. Accepted new entries go to the end; present ones
        // that are not offered stay.
        if (receipt.Accepts(place + '#' + identity(entry), held, WriteJson(entry))) {
            (held ? *found : entries.emplace_back()) = entry;
            hasChanged = true;
        }
    }
    if (hasChanged)
        WriteIfChanged(path, WriteJson({{listKey, entries}}));
}

} // namespace

void Install(const QString& packageFolder)
{
    const std::vector<PackageFile> files = ReadPackage(packageFolder);
    Device device;
    const core::DirectoryPath paths(device);
    Receipt receipt(paths.Data() + "/InstalledContent.json");

    for (const PackageFile& file : files) {
        const QString source = CombinePath(packageFolder, file.path);
        switch (file.kind) {
        case PackageFile::Kind::Plain:
            InstallFile(ReadFile(source), CombinePath(paths.Root(), file.target), file.target, receipt);
            break;
        case PackageFile::Kind::List:
            InstallList(ParseJson(ReadFile(source), source), CombinePath(paths.Root(), file.target), file.target,
                        receipt);
            break;
        case PackageFile::Kind::Bundle:
            InstallBundle(source, BundleCache(paths.Root()));
            break;
        case PackageFile::Kind::Presentation:
            // One that the user has deleted or renamed does not come back.
            if (const QString path = CombinePath(paths.SlidesFolder(), file.target);
                QFile::exists(path) || !receipt.Lists(file.path))
                InstallFile(ReadFile(source), path, file.path, receipt);
            break;
        }
    }
    receipt.Save();
}

} // namespace movra::packer
