#pragma once

#include "platform/bundles/Catalog.h"

#include <QLockFile>

#include <memory>

namespace movra {

/// A folder of its own, beside the cache, for the file of one bundle; removed with this object unless it was moved
/// into the cache. A lock beside the folder tells the caches of other processes that it is in use.
class BundleStage
{
public:
    explicit BundleStage(const QString& parentFolder);
    ~BundleStage();
    BundleStage(const BundleStage&) = delete;
    BundleStage& operator=(const BundleStage&) = delete;

    const QString& Path() const { return _path; }
    QString FilePath(const QString& name) const { return _path + '/' + name; }

private:
    QString _path;
    QLockFile _lock;
};

/// The downloaded bundles, each at `<folder>/<name>/<hash>/<name>_<hash>.bundle`. A bundle is put together beside the
/// cache and its folder moved in whole, so a folder that exists holds a complete bundle. What a process that ended
/// during a download left there is removed when the cache is made.
class BundleCache
{
public:
    /// The cache "Bundles" of a data root.
    explicit BundleCache(const QString& dataRoot);

    const QString& Folder() const { return _folder; }
    QString PathOf(const BundleLocation& bundle) const;
    bool Contains(const BundleLocation& bundle) const;

    /// A new folder for the file of one bundle; what has not been committed goes with it.
    std::shared_ptr<BundleStage> Stage() const;
    /// Checks the staged file, named by its primary key, against its hash and moves it in; false when it does not
    /// match. Safe on any thread.
    [[nodiscard]] bool Commit(const BundleLocation& bundle, const BundleStage& stage) const;
    /// Commits the same bytes from the cache, where another name holds them (two courses that show one model): false
    /// when no copy there matches the hash. Safe on any thread.
    [[nodiscard]] bool CommitCopy(const BundleLocation& bundle, const BundleStage& stage) const;
    /// Stages and commits `content`.
    void Add(const BundleLocation& bundle, const QByteArray& content) const;

    void Remove(const BundleLocation& bundle) const;

private:
    QString FolderOf(const BundleLocation& bundle) const;

    QString _folder;
    QString _stagingFolder;
};

} // namespace movra
