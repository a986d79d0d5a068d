#include "platform/bundles/BundleCache.h"

#include "platform/system/Files.h"

#include <QDateTime>

namespace movra {

BundleCache::BundleCache(const QString& dataRoot)
    : _folder(dataRoot + "/Bundles"), _stagingFolder(_folder + ".incoming")
{
    // Left by a process that was killed; younger ones may be another process's download.
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& stage : QDir(_stagingFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (stage.lastModified() < yesterday)
            QDir(stage.filePath()).removeRecursively();
    }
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

std::shared_ptr<QTemporaryDir> BundleCache::Stage() const
{
    CreateFolder(_stagingFolder);
    auto stage = std::make_shared<QTemporaryDir>(_stagingFolder + "/XXXXXX");
    if (!stage->isValid())
        throw Error("Cannot make a folder in " + _stagingFolder + ": " + stage->errorString());
    return stage;
}

bool BundleCache::Commit(const BundleLocation& bundle, const QTemporaryDir& stage) const
{
    if (BundleHashOfFile(stage.filePath(bundle.primaryKey)) != bundle.Hash())
        return false;
    if (Contains(bundle))
        return true;
    Remove(bundle);
    CreateParentFolder(FolderOf(bundle));
    if (!QDir().rename(stage.path(), FolderOf(bundle)))
        throw Error("Cannot move " + bundle.primaryKey + " into " + _folder);
    return true;
}

bool BundleCache::CommitCopy(const BundleLocation& bundle, const QTemporaryDir& stage) const
{
    const QString staged = stage.filePath(bundle.primaryKey);
    for (const QString& name : QDir(_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const BundleLocation other{{}, name + '_' + bundle.Hash() + ".bundle"};
        if (name == bundle.Name() || !Contains(other))
            continue;
        QFile::remove(staged);
        if (QFile::copy(PathOf(other), staged) && Commit(bundle, stage))
            return true;
    }
    QFile::remove(staged);
    return false;
}

void BundleCache::Add(const BundleLocation& bundle, const QByteArray& content) const
{
    const auto stage = Stage();
    WriteFileAtomically(stage->filePath(bundle.primaryKey), content);
    if (!Commit(bundle, *stage))
        throw Error(bundle.primaryKey + " does not match its hash");
}

void BundleCache::Remove(const BundleLocation& bundle) const
{
    QDir(FolderOf(bundle)).removeRecursively();
    QDir(_folder).rmdir(bundle.Name());
}

} // namespace movra
