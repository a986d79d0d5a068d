/*
 * Keeps the loaded catalogs, answers which bundles a key needs and brings the missing ones into
 * the cache. Refresh parses a remote catalog into `newer`, and UpdateCatalogs makes that the one
 * that Resolve sees. Download walks the bundles of a key and leaves each to Fetch, which tries a
 * copy from the cache before the network. Running fetches share `_transfers`, so a bundle wanted
 * twice is transferred once. Hashing, copying and parsing go to workers, which get copies of what
 * they need.
 */
#include "platform/bundles/BundleSystem.h"

#include "platform/net/HttpClient.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QScopeGuard>

namespace movra {

namespace {

constexpr int NOT_MODIFIED = 304;

// Relative bundle addresses count from the catalog's own folder: "x/oak.bundle" in
// /data/catalog.json becomes /data/x/oak.bundle. Absolute paths stay as they are.
Catalog ReadLocalCatalog(const QString& path)
{
    Catalog catalog = Catalog::Parse(ReadFile(path), path);
    const QDir folder = QFileInfo(path).dir();
    for (auto& bundles : catalog.entries) {
        for (BundleLocation& bundle : bundles) {
            if (!bundle.IsRemote())
                bundle.address = folder.filePath(bundle.address);
        }
    }
    return catalog;
}

} // namespace

// Held by shared pointers, so a Refresh that is still running keeps its catalog alive after
// RemoveCatalog.
struct BundleSystem::LoadedCatalog
{
    BundleLocation source;
    Catalog catalog;
    /// What the server had at the last look, while that differs from `catalog`.
    std::optional<Catalog> newer;
    // Hash and tag of the last body that was fetched and parsed, whether or not it has been taken
    // over into `catalog`.
    QString newestHash;
    QByteArray newestTag;
};

BundleSystem::BundleSystem() : _cache(SystemPaths::DataRoot()) {}

Task<BundleSystem::Locator> BundleSystem::LoadCatalog(QString address)
{
    const auto loaded = std::make_shared<LoadedCatalog>();
    loaded->source = {address, address};
    if (loaded->source.IsRemote()) {
        // newestHash is still empty, so the first Refresh always parses and fills `newer`; the
        // next line moves that into `catalog`.
        co_await Refresh(loaded);
        UpdateCatalogs({loaded});
    } else {
        const auto read = [address] { return ReadLocalCatalog(address); };
        loaded->catalog = co_await RunOnWorker(read);
    }
    // Added only after loading succeeded, so a failed load leaves no empty catalog behind.
    _catalogs.push_back(loaded);
    co_return loaded;
}

Task<> BundleSystem::Refresh(Locator catalog)
{
    HttpRequest request{.url = QUrl(FetchAddress(catalog->source))};
    if (!catalog->newestTag.isEmpty())
        request.headers.emplace_back("If-None-Match", catalog->newestTag);
    const HttpResponse response = co_await HttpClient::Send(request);
    if (response.status == NOT_MODIFIED && !catalog->newestTag.isEmpty())
        co_return;
    if (!response.IsSuccess())
        throw HttpError(response.status, request.url);

    // Spares the parsing when a server sends the same content again, for example because it gives
    // no ETag.
    const QString hash = BundleHash(response.body);
    if (hash != catalog->newestHash) {
        const auto parse = [text = response.body, name = LoggableUrl(request.url)] {
            return Catalog::Parse(text, name);
        };
        catalog->newer = co_await RunOnWorker(parse);
    }
    // Set after the parse: if that throws, the old hash and tag remain, and the next check fetches
    // and reports the bad catalog again instead of taking it for unchanged.
    catalog->newestHash = hash;
    catalog->newestTag = response.Header("ETag");
}

void BundleSystem::RemoveCatalog(const Locator& catalog)
{
    std::erase(_catalogs, catalog);
}

Task<std::vector<BundleSystem::Locator>> BundleSystem::CheckForCatalogUpdates()
{
    std::vector<Task<>> checks;
    for (const Locator& catalog : _catalogs) {
        if (catalog->source.IsRemote())
            checks.push_back(Refresh(catalog));
    }
    co_await WhenAll(std::move(checks));

    // Read after the wait, so catalogs added or removed meanwhile are accounted for. A change that
    // was found earlier but not taken over is listed again.
    std::vector<Locator> changed = _catalogs;
    std::erase_if(changed, [](const Locator& catalog) { return !catalog->newer; });
    co_return changed;
}

void BundleSystem::UpdateCatalogs(const std::vector<Locator>& catalogs)
{
    for (const Locator& catalog : catalogs) {
        // The exchange empties `newer`, so passing the same catalog twice does no harm to its
        // content.
        if (catalog->newer)
            catalog->catalog = *std::exchange(catalog->newer, std::nullopt);
    }
}

BundleSystem::AddressHook BundleSystem::SetAddressHook(AddressHook hook)
{
    return std::exchange(_addressHook, std::move(hook));
}

QString BundleSystem::FetchAddress(const BundleLocation& location) const
{
    return _addressHook ? _addressHook(location) : location.address;
}

// Returns at most one location, as a copy, so a coroutine can keep it across a wait while the
// catalogs change.
std::vector<ResourceLocation> BundleSystem::Resolve(const QString& key) const
{
    for (const Locator& loaded : _catalogs) {
        if (!key.isEmpty() && loaded->catalog.entries.contains(key))
            return {{key, loaded->catalog.entries.value(key)}};
    }
    return {};
}

QString BundleSystem::LeftOutReason(const QString& key) const
{
    if (!Resolve(key).empty())
        return {};
    for (const Locator& loaded : _catalogs) {
        if (loaded->catalog.leftOut.contains(key))
            return loaded->catalog.leftOut.value(key);
    }
    return {};
}

QString BundleSystem::UnavailableReason(const QString& key) const
{
    if (!Resolve(key).empty())
        return {};
    const QString reason = LeftOutReason(key);
    return reason.isEmpty() ? "No catalog knows the key " + key : reason;
}

qint64 BundleSystem::DownloadSize(const ResourceLocation& location) const
{
    qint64 bytes = 0;
    for (const BundleLocation& bundle : location.dependencies)
        bytes += IsMissing(bundle) ? bundle.size : 0;
    return bytes;
}

Task<> BundleSystem::Download(QString key, Progress progress, CancellationToken ct)
{
    const std::vector<ResourceLocation> locations = Resolve(key);
    if (locations.empty())
        throw Error(UnavailableReason(key));

    const qint64 total = DownloadSize(locations.front());
    qint64 done = 0;
    for (const BundleLocation& bundle : locations.front().dependencies) {
        // Asked again for each bundle, since another download may have brought it in during the
        // waits before.
        if (!IsMissing(bundle))
            continue;
        const auto report = [&](qint64 received) {
            // With bundles of 100 and 300 bytes, 50 bytes into the second this reports 150 of 400.
            // The inner limit holds when more arrives than the catalog states, the outer one when
            // a bundle left the cache after the total was taken.
            if (progress)
                progress(std::min(done + std::min(received, bundle.size), total), total);
        };
        co_await Fetch(bundle, report, ct);
        report(bundle.size);
        done += bundle.size;
    }
}

Task<> BundleSystem::Fetch(BundleLocation bundle, std::function<void(qint64)> progress, CancellationToken ct)
{
    // Somebody else is fetching it; should they give up, this download takes over.
    while (_transfers.contains(bundle.primaryKey)) {
        progress(_transfers.value(bundle.primaryKey));
        co_await NextFrame(ct);
    }
    // The other transfer may have ended either way; only the cache tells whether it succeeded.
    if (!IsMissing(bundle))
        co_return;

    // Nothing suspends between the check of `_transfers` and this entry, so two waiting fetches
    // cannot both start. The guard below removes the entry on every way out, which is what lets a
    // waiting fetch go on.
    _transfers.insert(bundle.primaryKey, 0);
    const auto endTransfer = qScopeGuard([&] { _transfers.remove(bundle.primaryKey); });
    const auto stage = _cache.Stage();
    // The job shares the stage, so its folder outlives this coroutine if that is destroyed while
    // the worker is still copying.
    const auto copy = [cache = _cache, bundle, stage] { return cache.CommitCopy(bundle, *stage); };
    if (co_await RunOnWorker(copy, ct))
        co_return;

    const auto report = [&](qint64 received, qint64) { progress(_transfers[bundle.primaryKey] = received); };
    const auto failure = [&](const QString& reason, bool isTransient = false, int status = 0) {
        return RemoteFetchError("Cannot fetch " + bundle.primaryKey + ": " + reason, isTransient, status);
    };
    try {
        const HttpRequest request{.url = QUrl(FetchAddress(bundle))};
        co_await HttpClient::DownloadToFile(request, stage->FilePath(bundle.primaryKey), report, ct);
    } catch (const NetworkError& error) {
        throw failure(error.Message(), true);
    } catch (const HttpError& error) {
        throw failure(error.Message(), IsTransient(error), error.Status());
    }

    const auto commit = [cache = _cache, bundle, stage] { return cache.Commit(bundle, *stage); };
    // Takes no cancellation token, unlike the steps before: a file that has arrived in full is
    // still checked and kept.
    const bool isIntact = co_await RunOnWorker(commit);
    if (!isIntact)
        throw failure("it does not match its hash");
}

void BundleSystem::ClearCache(const QString& key) const
{
    for (const ResourceLocation& location : Resolve(key)) {
        // Works on the cache folder alone; the file of a local bundle is not touched.
        for (const BundleLocation& bundle : location.dependencies)
            _cache.Remove(bundle);
    }
}

QString BundleSystem::LocalPath(const BundleLocation& bundle) const
{
    return bundle.IsRemote() ? _cache.PathOf(bundle) : bundle.address;
}

} // namespace movra
