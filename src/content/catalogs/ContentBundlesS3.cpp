#include "content/catalogs/ContentBundlesS3.h"

#include "content/books/BookLoaderS3.h"
#include "content/books/BooksCacheManager.h"
#include "content/catalogs/CatalogFiles.h"
#include "content/connectivity/ServiceAvailability.h"
#include "content/store/AmazonS3.h"
#include "content/store/Stopwatch.h"
#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"

#include <QDirIterator>

namespace movra::content {

using core::Log;

namespace {

constexpr double SIGNED_URL_HOURS = 0.5;

/// The start-up waits for the catalogs, so a stalled store gets no longer for each step than it does for a document.
template <class T> Task<T> InTime(Task<T> request)
{
    return WithTimeout(std::move(request), BookLoaderS3::REQUEST_TIME_LIMIT);
}

} // namespace

ContentBundlesS3::ContentBundlesS3(BundleSystem& bundles, core::IDirectoryPath& directoryPath,
                                   AmazonS3& amazonS3Service, BooksCacheManager& bookCache,
                                   core::IRemoteConfigProvider& remoteConfig, IDevice& device)
    : _bundles(bundles),
      _directoryPath(directoryPath),
      _amazonS3Service(amazonS3Service),
      _bookCache(bookCache),
      _remoteConfig(remoteConfig),
      _platform(GetPlatform(device.Kind()))
{
    _previousHook =
        _bundles.SetAddressHook([this](const BundleLocation& location) { return TransformLocationId(location); });
    UpdateLocalCacheDirectories();
}

Task<> ContentBundlesS3::LoadCatalogs()
{
    if (IsOnline()) {
        try {
            const auto urlData = co_await _remoteConfig.GetTitleData<S3UrlData>(URL_DATA_KEY);
            co_await GetLatestCatalog(urlData, 1);
            co_await UpdateCatalogs();
            co_return;
        } catch (const Error& error) {
            Log::Print("Error trying to update catalogs: " + error.Message());
        }
    }
    co_await LoadLocalCatalogs();
}

void ContentBundlesS3::UpdateLocalCacheDirectories()
{
    _cachedBundles.clear();
    const QDir cache(_bundles.Cache().Folder());
    QDirIterator files(cache.path(), {"*.bundle"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        _cachedBundles.insert(cache.relativeFilePath(files.next()));
}

bool ContentBundlesS3::IsCached(const QString& primaryKey) const
{
    // By its own path: two keys may share the bytes, and so the hash, of one model.
    const BundleCache& cache = _bundles.Cache();
    return _cachedBundles.contains(QDir(cache.Folder()).relativeFilePath(cache.PathOf({{}, primaryKey})));
}

void ContentBundlesS3::ClearLocalCachedCatalogs()
{
    for (const QString& file : LocalCatalogFiles()) {
        ForgetDownloadOf(file);
        core::FileHandler::DeleteFile(file);
    }
}

void ContentBundlesS3::Dispose()
{
    if (_previousHook)
        _bundles.SetAddressHook(*std::exchange(_previousHook, std::nullopt));
    for (const BundleSystem::Locator& catalog : std::exchange(_loadedCatalogs, {}))
        _bundles.RemoveCatalog(catalog);
}

Task<> ContentBundlesS3::GetLatestCatalog(S3UrlData urlData, int tryCount)
{
    Log::Print("Try get Latest catalogs from server");
    std::optional<std::vector<S3Object>> listing;
    try {
        listing = co_await InTime(_amazonS3Service.ListingObjectsAsync(urlData.Bucket, urlData.MovraCatalogsPath));
    } catch (const Error& error) {
        Log::Print(error.Message());
    }

    if (listing) {
        co_await LoadNewestCatalogs(urlData, *listing);
    } else if (tryCount >= 1) {
        Log::Print(QString("Fail to get Latest catalogs Try Count %1 of 3").arg(tryCount));
        co_await GetLatestCatalog(urlData, tryCount - 1);
    } else if (!LocalCatalogFiles().isEmpty()) {
        Log::Print("Fail to get Latest catalogs get local catalogs");
        co_await LoadLocalCatalogs();
    }
}

Task<> ContentBundlesS3::LoadNewestCatalogs(S3UrlData urlData, std::vector<S3Object> listing)
{
    std::vector<Task<>> loads;
    for (const S3Object& catalog : NewestRemoteCatalogs(listing, _platform)) {
        const QString localPath = CombinePath(_directoryPath.CachedCatalogs(), catalog.Key);
        loads.push_back(
            LoadRemoteCatalog("https://" + urlData.Bucket + '.' + urlData.ServiceUrl + '/' + catalog.Key, localPath));
        if (!_bookCache.IsBookUpToDate(catalog.Key, catalog.LastModified) || !QFileInfo::exists(localPath))
            Spawn(this, DownloadCatalog(urlData.Bucket, catalog.Key, localPath));
    }
    return WhenAll(std::move(loads));
}

Task<> ContentBundlesS3::LoadRemoteCatalog(QString url, QString localPath)
{
    Log::Print("Loading catalog - " + url);
    try {
        co_return co_await InTime(CatalogLoader(url));
    } catch (const Error& error) {
        Log::Print(error.Message());
    }
    co_await TryFallbackToLocalCatalog(url, localPath);
}

/// Takes the group's newest good copy, of whichever version: an older catalog is better than courses that do not open.
Task<> ContentBundlesS3::TryFallbackToLocalCatalog(QString url, QString localPath)
{
    const QString folder = QFileInfo(localPath).path();
    if (LocalCatalogsIn(folder).isEmpty())
        co_return;
    Log::Print("Found local version of catalog " + url);
    co_await LoadLocalGroup(folder);
}

Task<> ContentBundlesS3::DownloadCatalog(QString bucket, QString key, QString filename)
{
    const Stopwatch watch;
    try {
        co_await _amazonS3Service.DownloadFileFromAws(bucket, key, filename);
        _bookCache.SetBookModifiedDate(key);
    } catch (const HttpError& error) {
        Log::Print(error.StatusName() + " - " + key);
    } catch (const Error& error) {
        Log::Print(error.Message());
    }
    Log::Print(watch.Line("Download response", key));
}

Task<> ContentBundlesS3::UpdateCatalogs()
{
    try {
        const auto changed = co_await InTime(_bundles.CheckForCatalogUpdates());
        _bundles.UpdateCatalogs(changed);
    } catch (const Error& error) {
        Log::Print("Content bundle update failed: " + error.Message());
    }
}

Task<bool> ContentBundlesS3::LoadLocalCatalogs()
{
    std::vector<Task<bool>> loads;
    for (const QString& file : LocalCatalogFiles())
        loads.push_back(LoadLocalGroup(QFileInfo(file).path()));
    if (loads.empty())
        Log::Print("No local catalogs to load");
    const std::vector<bool> results = co_await WhenAll(std::move(loads));
    co_return std::ranges::count(results, true) > 0;
}

Task<bool> ContentBundlesS3::LoadLocalGroup(QString folder)
{
    const QStringList files = LocalCatalogsIn(folder);
    for (const QString& file : files) {
        const bool isLoaded = co_await TryLoadLocalCatalog(file, true);
        if (isLoaded)
            co_return true;
    }
    co_return false;
}

Task<bool> ContentBundlesS3::TryLoadLocalCatalog(QString filepath, bool restoreBackup)
{
    Log::Print("Loading local catalog - " + filepath);
    try {
        co_await CatalogLoader(filepath);
        co_return true;
    } catch (const Error& error) {
        Log::Print("Error loading local catalog (restore backup: " + core::BoolText(restoreBackup)
                   + "): " + error.Message());
    }
    ForgetDownloadOf(filepath);
    if (!restoreBackup || !core::FileHandler::TryRestoreBackupFile(filepath))
        co_return false;
    co_return co_await TryLoadLocalCatalog(filepath, false);
}

Task<> ContentBundlesS3::CatalogLoader(QString address)
{
    const BundleSystem::Locator catalog = co_await _bundles.LoadCatalog(address);
    _loadedCatalogs.push_back(catalog);
}

QStringList ContentBundlesS3::LocalCatalogFiles() const
{
    return GetLocalCatalogFiles(_directoryPath.CachedCatalogs(), _platform);
}

void ContentBundlesS3::ForgetDownloadOf(const QString& filepath)
{
    _bookCache.ForgetModifiedDates(QDir(_directoryPath.CachedCatalogs()).relativeFilePath(filepath));
}

QString ContentBundlesS3::TransformLocationId(const BundleLocation& location)
{
    if (!location.IsRemote() || location.address.contains(u"localhost"))
        return location.address;
    // A bundle that is about to be fetched although we think it cached has been cleared since we last looked.
    if (IsCached(location.primaryKey))
        UpdateLocalCacheDirectories();
    if (IsCached(location.primaryKey))
        return location.address;
    return _amazonS3Service.GetPreSignedUrl(location.address, SIGNED_URL_HOURS);
}

} // namespace movra::content
