/*
 * Moves bundles into the cache by way of a staging folder. A stage is locked and filled, its file
 * is checked against the hash in its name, and the whole folder is renamed into place. Commit is
 * the single way in: Add and CommitCopy both end in it. Whatever is still staged goes when the
 * BundleStage is destroyed, or when a later process builds its cache.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/system/Files.h"

#include <QUuid>

namespace movra {

namespace {

constexpr char LOCK_SUFFIX[] = ".lock";

/// A lock is free once the process that took it has ended, however young it is. One that cannot be read, as when the
/// process ended while writing it, is free after a day, which no download takes.
void FreeOnceItsProcessEnds(QLockFile& lock)
{
    lock.setStaleLockTime(std::chrono::hours(24));
}

/// Removes the stages, and the locks beside them, of processes that have ended.
void RemoveLeftovers(const QString& stagingFolder)
{
    const QDir folder(stagingFolder);
    // Folders and locks are both listed, since either can be left without the other; a stage that
    // has both is handled once.
    QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& lock : folder.entryList({QString("*") + LOCK_SUFFIX}, QDir::Files))
        names << lock.chopped(qstrlen(LOCK_SUFFIX));
    names.removeDuplicates();
    for (const QString& name : names) {
        QLockFile lock(folder.filePath(name + LOCK_SUFFIX));
        FreeOnceItsProcessEnds(lock);
        // Released, and with that removed, as the loop moves on.
        if (lock.tryLock(0))
            QDir(folder.filePath(name)).removeRecursively();
    }
}

} // namespace

BundleStage::BundleStage(const QString& parentFolder)
    : _path(parentFolder + '/' + QUuid::createUuid().toString(QUuid::Id128)), _lock(_path + LOCK_SUFFIX)
{
    FreeOnceItsProcessEnds(_lock);
    CreateFolder(parentFolder);
    // The lock comes before the folder. The other way round, RemoveLeftovers in another process
    // could find the folder unlocked and delete it.
    if (!_lock.tryLock(0) || !QDir().mkdir(_path))
        throw Error("Cannot make a folder in " + parentFolder);
}

BundleStage::~BundleStage()
{
    // Runs before the member _lock is released, so the folder is never there without its lock.
    // After a commit the path no longer exists and nothing is removed.
    QDir(_path).removeRecursively();
}

BundleCache::BundleCache(const QString& dataRoot)
    : _folder(dataRoot + "/Bundles"), _stagingFolder(_folder + ".incoming")
{
    RemoveLeftovers(_stagingFolder);
}

QString BundleCache::FolderOf(const BundleLocation& bundle) const
{
    return _folder + '/' + bundle.Name() + '/' + bundle.Hash();
}

QString BundleCache::PathOf(const BundleLocation& bundle) const
{
    return FolderOf(bundle) + '/' + bundle.primaryKey;
}

bool BundleCache::Contains(const BundleLocation& bundle) const
{
    return QFile::exists(PathOf(bundle));
}

std::shared_ptr<BundleStage> BundleCache::Stage() const
{
    return std::make_shared<BundleStage>(_stagingFolder);
}

bool BundleCache::Commit(const BundleLocation& bundle, const BundleStage& stage) const
{
    if (BundleHashOfFile(stage.FilePath(bundle.primaryKey)) != bundle.Hash())
        return false;
    if (Contains(bundle))
        return true;
    // Clears a folder that lacks its bundle file, as the rename needs a free target. Remove may
    // also take the empty name folder away, so the parent is created after it.
    Remove(bundle);
    CreateParentFolder(FolderOf(bundle));
    if (!QDir().rename(stage.Path(), FolderOf(bundle)))
        throw Error("Cannot move " + bundle.primaryKey + " into " + _folder);
    return true;
}

bool BundleCache::CommitCopy(const BundleLocation& bundle, const BundleStage& stage) const
{
    const QString staged = stage.FilePath(bundle.primaryKey);
    for (const QString& name : QDir(_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const BundleLocation other{{}, name + '_' + bundle.Hash() + ".bundle"};
        if (name == bundle.Name() || !Contains(other))
            continue;
        // QFile::copy does not overwrite, so the copy of an earlier candidate that failed its hash
        // has to go first.
        QFile::remove(staged);
        if (QFile::copy(PathOf(other), staged) && Commit(bundle, stage))
            return true;
    }
    // Leaves the stage empty for the caller, who can still download into it.
    QFile::remove(staged);
    return false;
}

void BundleCache::Add(const BundleLocation& bundle, const QByteArray& content) const
{
    const auto stage = Stage();
    WriteFileAtomically(stage->FilePath(bundle.primaryKey), content);
    if (!Commit(bundle, *stage))
        throw Error(bundle.primaryKey + " does not match its hash");
}

void BundleCache::Remove(const BundleLocation& bundle) const
{
    QDir(FolderOf(bundle)).removeRecursively();
    // rmdir removes only an empty folder, so other hashes of the same name stay.
    QDir(_folder).rmdir(bundle.Name());
}

} // namespace movra
