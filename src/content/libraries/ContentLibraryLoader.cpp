#include "content/libraries/ContentLibraryLoader.h"

#include "content/books/BookLoaderS3.h"
#include "content/books/BooksCacheManager.h"
#include "content/libraries/LibraryTree.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"
#include "platform/system/IDevice.h"

#include <QDir>

namespace movra::content {

using core::Log;

namespace {

const QString REMOTE_FOLDER = "LibrariesV2/";

} // namespace

ContentLibraryLoader::ContentLibraryLoader(BookLoaderS3& loader, BooksCacheManager& booksCache,
                                           core::IDirectoryPath& directoryPath,
                                           core::ILocalizationSettings& localizationSettings, IDevice& device)
    : _loader(loader),
      _booksCache(booksCache),
      _directoryPath(directoryPath),
      _localizationSettings(localizationSettings),
      _device(device)
{}

Task<> ContentLibraryLoader::LoadContentLibraries(QList<int> libraryIds)
{
    QStringList ids;
    for (const int id : libraryIds)
        ids.append(QString::number(id));

    _isLibrariesLoaded = false;
    _loadedLibraries.clear();
    Log::Print("Loading libraries...");
    _loadedLibraries = co_await LoadLibraryDictionary(ids);
    Log::Print("Libraries loaded: " + ids.join(u';'));
    _isLibrariesLoaded = true;
}

Groups ContentLibraryLoader::GetAllLibs() const
{
    Groups libraries;
    for (const LibsInfo& library : _loadedLibraries)
        libraries.push_back(Group::MakeFolder(library.Id, library.Name, library.Grps));
    return libraries;
}

bool ContentLibraryLoader::LibrariesExistsLocally(const QList<int>& libraryIds, const QString& localeId) const
{
    const QString langCode = localeId.isEmpty() ? _localizationSettings.SelectedLocaleCode() : localeId;
    return IsSafePathPart(langCode) && std::ranges::any_of(libraryIds, [&](int id) {
               return QFileInfo::exists(Locate(QString::number(id), langCode).localPath);
           });
}

void ContentLibraryLoader::ClearLocalCachedLibs()
{
    _booksCache.ForgetModifiedDates(REMOTE_FOLDER);
    if (!QDir(_directoryPath.LibrariesPath()).removeRecursively())
        throw Error("Cannot delete " + _directoryPath.LibrariesPath());
}

Task<std::vector<LibsInfo>> ContentLibraryLoader::LoadLibraryDictionary(QStringList libraryIds)
{
    libraryIds.removeDuplicates();
    _percentageValue = 0;
    int ended = 0;
    const auto countProgress = [&] { _percentageValue = static_cast<int>(100 * ++ended / libraryIds.size()); };

    std::vector<Task<LibsInfo>> loads;
    std::vector<Registration> watches;
    for (const QString& id : libraryIds) {
        loads.push_back(LoadLibsInfo(id, _localizationSettings.SelectedLocaleCode()));
        watches.push_back(loads.back().WhenDone(countProgress));
    }

    std::vector<LibsInfo> libraries;
    for (qsizetype i = 0; i < libraryIds.size(); ++i) {
        try {
            libraries.push_back(co_await loads[i]);
        } catch (const Error& error) {
            Log::Print("Could not load " + libraryIds[i] + ": " + error.Message());
        }
    }
    _percentageValue = 100;
    co_return libraries;
}

Task<LibsInfo> ContentLibraryLoader::LoadLibsInfo(QString libId, QString langCode)
{
    const Book book = Locate(libId, langCode);
    LibraryItems index;
    const BookLoaderS3::Parser parse = [&](const Json& document) {
        index = FromJson<LibraryItems>(document);
        index.Name(); // An index that names no library is as useless as one that does not parse.
    };
    const BookLoaderS3::Complaint complaint = [&](const QString& willRedownload, const QString& reason) {
        return QString("Cannot parse %1-%2 at %3 (redownload: %4): %5 ")
            .arg(libId, langCode, book.localPath, willRedownload, reason);
    };
    co_await _loader.LoadDocument(book, parse, complaint);
    co_return co_await ConvertLibHierarchy(std::move(index), _device.Kind() == PlatformKind::Android);
}

Book ContentLibraryLoader::Locate(const QString& libId, const QString& langCode) const
{
    const bool isDevMode = core::AppData::IsDevMode;
    const QString fileName = RequireSafePathPart(isDevMode ? libId : langCode) + ".json";
    const QString folder = isDevMode ? REMOTE_FOLDER : "Translated/" + REMOTE_FOLDER + libId + '/';
    return {folder + fileName, CombinePath(_directoryPath.GetLibPathById(libId), fileName)};
}

} // namespace movra::content
