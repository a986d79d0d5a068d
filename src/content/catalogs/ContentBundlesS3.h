#pragma once

#include "content/store/S3Listing.h"
#include "content/store/S3UrlData.h"
#include "platform/bundles/BundleSystem.h"

#include <QObject>
#include <QSet>

namespace movra {
class IDevice;
}

namespace movra::core {
class IDirectoryPath;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::content {

class AmazonS3;
class BooksCacheManager;

/// Ties the bundle system to the content bucket: loads the newest catalog of every group, keeps copies of them for
/// working offline, and signs the addresses of what is not on the device yet.
class ContentBundlesS3 : public QObject
{
public:
    ContentBundlesS3(BundleSystem& bundles, core::IDirectoryPath& directoryPath, AmazonS3& amazonS3Service,
                     BooksCacheManager& bookCache, core::IRemoteConfigProvider& remoteConfig, IDevice& device);
    ~ContentBundlesS3() override { Dispose(); }

    /// Falls back on the local copies wherever the store fails. New copies may still be on their way when it ends.
    Task<> LoadCatalogs();

    /// Looks again at what the bundle cache holds.
    void UpdateLocalCacheDirectories();
    /// As of the last look.
    bool IsCached(const QString& primaryKey) const;

    /// Deletes the newest local catalog of each group. Throws when that fails.
    void ClearLocalCachedCatalogs();

    /// Takes the hook and the catalogs out of the bundle system.
    void Dispose();

private:
    Task<> GetLatestCatalog(S3UrlData urlData, int tryCount);
    Task<> LoadNewestCatalogs(S3UrlData urlData, std::vector<S3Object> listing);
    Task<> LoadRemoteCatalog(QString url, QString localPath);
    Task<> TryFallbackToLocalCatalog(QString url, QString localPath);
    Task<> DownloadCatalog(QString bucket, QString key, QString filename);
    Task<> UpdateCatalogs();
    Task<bool> LoadLocalCatalogs();
    Task<bool> LoadLocalGroup(QString folder);
    Task<bool> TryLoadLocalCatalog(QString filepath, bool restoreBackup);
    Task<> CatalogLoader(QString address);
    QStringList LocalCatalogFiles() const;
    void ForgetDownloadOf(const QString& filepath);
    QString TransformLocationId(const BundleLocation& location);

    BundleSystem& _bundles;
    core::IDirectoryPath& _directoryPath;
    AmazonS3& _amazonS3Service;
    BooksCacheManager& _bookCache;
    core::IRemoteConfigProvider& _remoteConfig;
    QString _platform;
    /// The paths of the bundles in the cache, as of the last look.
    QSet<QString> _cachedBundles;
    std::vector<BundleSystem::Locator> _loadedCatalogs;
    /// Absent once disposed.
    std::optional<BundleSystem::AddressHook> _previousHook;
};

} // namespace movra::content
