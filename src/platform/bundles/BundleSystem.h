#pragma once

#include "platform/bundles/BundleCache.h"
#include "platform/runtime/Task.h"

#include <QHash>

namespace movra {

/// A bundle could not be had from its remote address, or its cached copy is damaged: worth clearing and trying again.
class RemoteFetchError : public Error
{
public:
    explicit RemoteFetchError(const QString& message, bool isTransient = false, int status = 0)
        : Error(message), _isTransient(isTransient), _status(status)
    {}

    /// The store could not be reached or asked to come back later: the bundle itself may be fine.
    bool IsTransient() const { return _isTransient; }
    /// The status that the store answered with; 0 when no answer came or the failure was not its own.
    int Status() const { return _status; }

private:
    bool _isTransient;
    int _status;
};

/// The loaded catalogs and the cache: which bundles a key needs, and getting them onto the device.
class BundleSystem
{
public:
    struct LoadedCatalog;
    using Locator = std::shared_ptr<LoadedCatalog>;

    /// Gives the address to fetch for a catalog or a bundle. It is asked only when something is about to be fetched.
    using AddressHook = std::function<QString(const BundleLocation&)>;

    /// Bytes received of all that were missing when the download began.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    BundleSystem();

    /// Loads a catalog from an http(s) address or a local file.
    Task<Locator> LoadCatalog(QString address);
    void RemoveCatalog(const Locator& catalog);

    /// The remote catalogs whose content has changed since they were loaded.
    Task<std::vector<Locator>> CheckForCatalogUpdates();
    /// Takes over the changes that the check found.
    void UpdateCatalogs(const std::vector<Locator>& catalogs);

    /// Returns the hook that was set before.
    AddressHook SetAddressHook(AddressHook hook);

    /// Empty for an unknown or empty key. Of several catalogs that know the key, the one loaded first answers.
    std::vector<ResourceLocation> Resolve(const QString& key) const;
    /// Why a catalog left the key out; empty when a catalog has it or none names it.
    QString LeftOutReason(const QString& key) const;
    /// Why no catalog offers the key: one left it out, or none knows it. Empty when a catalog has it.
    QString UnavailableReason(const QString& key) const;

    /// The bytes that are not on the device yet.
    qint64 DownloadSize(const ResourceLocation& location) const;

    /// Fetches the bundles of a key that are not cached, or copies one whose bytes the cache holds under another name.
    /// Throws RemoteFetchError, or Error for an unknown key or one that was left out.
    Task<> Download(QString key, Progress progress = {}, CancellationToken ct = {});

    /// Removes the bundles of a key from the cache; they are gone on return.
    void ClearCache(const QString& key) const;

    const BundleCache& Cache() const { return _cache; }

    /// Where a bundle's file is once it is on the device.
    QString LocalPath(const BundleLocation& bundle) const;

private:
    bool IsMissing(const BundleLocation& bundle) const { return bundle.IsRemote() && !_cache.Contains(bundle); }
    QString FetchAddress(const BundleLocation& location) const;
    Task<> Refresh(Locator catalog);
    Task<> Fetch(BundleLocation bundle, std::function<void(qint64)> progress, CancellationToken ct);

    BundleCache _cache;
    std::vector<Locator> _catalogs;
    AddressHook _addressHook;
    /// The bytes received so far of each bundle that is on its way.
    QHash<QString, qint64> _transfers;
};

} // namespace movra
