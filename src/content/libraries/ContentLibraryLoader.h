#pragma once

#include "content/records/Group.h"
#include "platform/runtime/Task.h"

namespace movra {
class IDevice;
}

namespace movra::core {
class IDirectoryPath;
class ILocalizationSettings;
} // namespace movra::core

namespace movra::content {

struct Book;
class BookLoaderS3;
class BooksCacheManager;

/// Loads library indexes side by side and keeps the trees of the batch that ended last.
class ContentLibraryLoader
{
public:
    ContentLibraryLoader(BookLoaderS3& loader, BooksCacheManager& booksCache, core::IDirectoryPath& directoryPath,
                         core::ILocalizationSettings& localizationSettings, IDevice& device);

    /// A library that cannot be loaded is logged and left out.
    Task<> LoadContentLibraries(QList<int> libraryIds);

    /// One folder for each loaded library, in the order in which they were asked for.
    Groups GetAllLibs() const;

    int PercentageValue() const { return _percentageValue; }
    bool IsLibrariesLoaded() const { return _isLibrariesLoaded; }

    /// Whether any of them is on the device in that language; an empty code means the selected one.
    bool LibrariesExistsLocally(const QList<int>& libraryIds, const QString& localeId = {}) const;

    /// Deletes the libraries folder. Throws when that fails.
    void ClearLocalCachedLibs();

private:
    Task<std::vector<LibsInfo>> LoadLibraryDictionary(QStringList libraryIds);
    Task<LibsInfo> LoadLibsInfo(QString libId, QString langCode);
    Book Locate(const QString& libId, const QString& langCode) const;

    BookLoaderS3& _loader;
    BooksCacheManager& _booksCache;
    core::IDirectoryPath& _directoryPath;
    core::ILocalizationSettings& _localizationSettings;
    IDevice& _device;
    std::vector<LibsInfo> _loadedLibraries;
    int _percentageValue = 0;
    bool _isLibrariesLoaded = false;
};

} // namespace movra::content
