/*
 * Keeps a list of shared entries in step with a metadata file and with the slides folder. Start-up
 * reads the stored list, drops entries without a file, then lets a worker read the presentations
 * that are still unknown. Entries may be added while start-up is waiting, so both the load and the
 * scan merge their results into the list instead of replacing it. Paths are compared as plain
 * strings, which works because new ones pass through the same cleaning first.
 */
#include "slides/files/SlidesFilesRegistry.h"

#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "slides/files/FileNames.h"
#include "slides/model/PresentationFile.h"

#include <QDirIterator>
#include <QSet>

namespace movra::slides {

using core::FileHandler;
using core::Log;

namespace {

// Gives one spelling per path, so that "/slides/old/../a" and "/slides/a" meet in Find. Links are
// not resolved.
QString FullPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

MetadataPtr EntryFor(const QString& fullPath, const QString& courseId)
{
    // Only the last suffix is cut off, so a file called "Lesson 1.2" plus the extension keeps the
    // name "Lesson 1.2".
    return std::make_shared<PresentationMetadata>(QFileInfo(fullPath).completeBaseName(), fullPath, courseId);
}

std::vector<MetadataPtr> ParseEntries(const QByteArray& content)
{
    std::vector<MetadataPtr> entries;
    for (const Json& entry : FromJson<std::vector<Json>>(ParseJson(content, "The list of presentations"))) {
        if (!entry.is_null())
            entries.push_back(std::make_shared<PresentationMetadata>(Field<QString>(entry, "name"),
                                                                     Field<QString>(entry, "path"),
                                                                     Field<QString>(entry, "associatedCourseId")));
    }
    return entries;
}

QStringList ListPresentations(const QString& folder)
{
    // QDirIterator reports no error, so an unreadable folder would otherwise pass for an empty
    // one.
    if (!QDir(folder).isReadable())
        throw Error("Can't list " + folder);
    QStringList paths;
    QDirIterator files(folder, {"*." + PRESENTATION_EXTENSION}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        paths.append(FullPath(files.next()));
    // The iterator promises no order; sorting makes new entries appear in the same order on every
    // system.
    paths.sort();
    return paths;
}

// Runs on a worker, so it works only on its arguments and leaves the registry's members alone.
std::vector<MetadataPtr> ReadUnknownFiles(const QString& folder, const QSet<QString>& knownPaths)
{
    std::vector<MetadataPtr> found;
    for (const QString& path : ListPresentations(folder)) {
        if (knownPaths.contains(path))
            continue;
        // One unreadable presentation costs only its own entry. As it stays unknown, the next
        // start tries it again.
        try {
            if (const PresentationPtr presentation = ReadPresentation(ReadFile(path)))
                found.push_back(EntryFor(path, QString::number(presentation->courseId)));
        } catch (const Error& error) {
            Log::PrintWarning("The presentation " + path + " is left out of the list: " + error.Message());
        }
    }
    return found;
}

} // namespace

Task<> SlidesFilesRegistry::Initialize()
{
    // The order matters: the scan skips every path in the list, and the file is written only after
    // both sources are merged. The flag is set before the signal, so listeners already find the
    // registry initialized.
    co_await Load();
    Validate();
    co_await Scan();
    _isInitialized = true;
    Save();
    emit Initialized();
}

Task<> SlidesFilesRegistry::Load()
{
    if (!QFile::exists(_paths.SlidesMetadata()))
        co_return;
    // While the read is awaited, AddFileToRegistry may run. Its entry then stays in memory only,
    // because Save holds back until the stored entries are in the list.
    _isLoading = true;
    try {
        // Parsing ends before the list is touched, so an error leaves the entries added meanwhile
        // as they were.
        std::vector<MetadataPtr> stored =
            ParseEntries(co_await FileHandler::ReadBytesFileAsync(_paths.SlidesMetadata()));
        // An entry added during the read wins over the stored one with the same path, since
        // callers may already hold it. The remaining stored entries go in front, keeping their
        // earlier order.
        std::erase_if(stored, [this](const MetadataPtr& entry) { return Find(entry->path) != nullptr; });
        _entries.insert(_entries.begin(), stored.begin(), stored.end());
    } catch (const Error& error) {
        Log::PrintWarning(error.Message() + "; the list is made again from the presentations folder");
    }
    _isLoading = false;
}

Task<> SlidesFilesRegistry::Scan()
{
    QSet<QString> knownPaths;
    for (const MetadataPtr& entry : _entries)
        knownPaths.insert(entry->path);
    // The worker gets copies of the folder and the paths, so the list may change while it reads.
    const auto found = co_await RunOnWorker(
        [folder = _paths.SlidesFolder(), knownPaths] { return ReadUnknownFiles(folder, knownPaths); });
    for (const MetadataPtr& entry : found) {
        // The file may have been added during the scan, after the known paths were collected.
        if (!Find(entry->path))
            _entries.push_back(entry);
    }
}

void SlidesFilesRegistry::Validate()
{
    std::erase_if(_entries, [](const MetadataPtr& entry) { return !QFileInfo(entry->path).isFile(); });
}

void SlidesFilesRegistry::Save() const
{
    // The file still holds entries that the list lacks; the start-up saves both.
    if (_isLoading)
        return;
    Json list = Json::array();
    for (const MetadataPtr& entry : _entries)
        list.push_back(
            {{"name", entry->name}, {"path", entry->path}, {"associatedCourseId", entry->associatedCourseId}});
    try {
        FileHandler::WriteBytesFile(_paths.SlidesMetadata(), WriteJson(list));
    } catch (const Error& error) {
        // The next start makes the list again from the presentations folder.
        Log::PrintWarning("Couldn't save slides metadata: " + error.Message());
    }
}

MetadataPtr SlidesFilesRegistry::Find(const QString& path) const
{
    // The comparison is exact, so a path from outside has to go through FullPath first.
    const auto found = std::ranges::find(_entries, path, &PresentationMetadata::path);
    return found == _entries.end() ? nullptr : *found;
}

MetadataPtr SlidesFilesRegistry::AddFileToRegistry(const QString& path, const QString& courseId)
{
    const QString fullPath = FullPath(path);
    if (MetadataPtr known = Find(fullPath))
        return known;
    _entries.push_back(EntryFor(fullPath, courseId));
    Save();
    return _entries.back();
}

QStringList SlidesFilesRegistry::GetCourseIdsWithLocalPresentations() const
{
    QStringList ids;
    for (const MetadataPtr& entry : _entries)
        ids.append(entry->associatedCourseId);
    ids.removeDuplicates();
    return ids;
}

std::vector<MetadataPtr> SlidesFilesRegistry::GetLocalPresentationsByCourseId(const QString& courseId) const
{
    // The vector is a copy, but its entries are the registry's own, so changes to them show on
    // both sides.
    std::vector<MetadataPtr> entries = _entries;
    std::erase_if(entries, [&](const MetadataPtr& entry) { return entry->associatedCourseId != courseId; });
    return entries;
}

QString SlidesFilesRegistry::TryToRename(const MetadataPtr& entry, QString newName)
{
    const QFileInfo oldFile(entry->path);
    if (!oldFile.isFile()) {
        // The name is copied first: the reference may point into the list, and Validate can remove
        // that very element.
        const QString name = entry->name;
        Validate();
        return name;
    }
    FormatFileName(newName);
    const QString newPath = PresentationPath(oldFile.absolutePath(), newName);
    // The entry's own name counts as taken too, so a rename to the same name ends here without
    // touching the disk.
    if (newName.isEmpty() || IsFileExists(newName) || QFile::exists(newPath))
        return entry->name;

    // The entry changes only after the file has moved, so a failed rename leaves name and path as
    // they were.
    if (QFile file(entry->path); !file.rename(newPath)) {
        const Error error("Can't rename " + entry->path + ": " + file.errorString());
        Log::PrintWarning(error.Message());
        throw error;
    }
    entry->name = newName;
    entry->path = newPath;
    Save();
    return newName;
}

bool SlidesFilesRegistry::IsFileExists(const QString& name) const
{
    return std::ranges::find(_entries, name, &PresentationMetadata::name) != _entries.end();
}

bool SlidesFilesRegistry::TryDeleteFileFromRegistry(MetadataPtr entry)
{
    // The file goes first; if that fails, the entry stays listed. Taking the entry by value keeps
    // it valid while std::erase shifts the elements.
    try {
        FileHandler::DeleteFile(entry->path);
    } catch (const Error& error) {
        Log::PrintWarning("Delete presentation failed - " + entry->path + ": " + error.Message());
        return false;
    }
    std::erase(_entries, entry);
    Save();
    emit OnFileDelete();
    return true;
}

void SlidesFilesRegistry::FormatFileName(QString& name) const
{
    // Blanks are tidied last, because dropping a character can leave two side by side: "a / b"
    // becomes "a  b" and then "a b". A tab is a control character, so it vanishes without leaving
    // a blank.
    name = WithoutForbiddenCharacters(name).simplified();
}

} // namespace movra::slides
