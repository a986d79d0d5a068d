/*
 * Finds, loads and downloads the additional scene configuration of a course through the operations
 * of its base class, to which it supplies the remote path, the local folder and the file name. Its
 * public operations log or absorb an Error instead of passing it on, so callers go on without the
 * configuration.
 */
#include "content/books/AdditionalConfigsLoader.h"

#include "content/connectivity/ServiceAvailability.h"
#include "core/courses/CourseData.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"

namespace movra::content {

using core::Log;

AdditionalConfigsLoader::AdditionalConfigsLoader(BookLoaderS3& loader, core::IDirectoryPath& directoryPath)
    : BookDataProvider(loader), _directoryPath(directoryPath)
{}

Task<std::shared_ptr<AdditionalSceneConfig>> AdditionalConfigsLoader::GetAdditionalSceneData(QString courseId)
{
    try {
        // With a local copy the store's answer would decide nothing, and its failure must not cost us that copy.
        bool exists = LocalDataExists(courseId);
        // Asked only without a local copy and when online. Offline with no copy, `exists` stays
        // false and the result is null. The time limit covers this question, not the load that
        // follows.
        if (!exists && IsOnline())
            exists = co_await WithTimeout(IsRemoteDataExist(courseId), BookLoaderS3::REQUEST_TIME_LIMIT);
        if (!exists)
            co_return nullptr;

        const auto config = co_await Load(courseId, true);
        Log::Print("Additional config for " + courseId + " is loaded.");
        co_return config;
    } catch (const Error& error) {
        // The caller gets null here just as when there is no configuration; only this log line
        // tells the two apart.
        Log::Print("Additional config for " + courseId + " is not loaded. " + error.Message());
        co_return nullptr;
    }
}

Task<bool> AdditionalConfigsLoader::IsLocalDataUpToDate(QString courseId)
{
    try {
        co_return co_await IsUpToDate(courseId);
    } catch (const Error&) {
        // A check that fails counts as up to date, so the local copy is not called outdated merely
        // because the store gave no answer.
        co_return true;
    }
}

Task<> AdditionalConfigsLoader::Download(QString courseId)
{
    try {
        co_await DownloadBook(courseId);
    } catch (const Error& error) {
        Log::Print(error.Message());
    }
}

QString AdditionalConfigsLoader::GetRemotePath(const S3UrlData& urlData, const QString& courseId) const
{
    // No separator is put in between, so the configured address has to bring its own.
    return urlData.AdditionalConfigUrl() + GetFileName(courseId);
}

QString AdditionalConfigsLoader::GetLocalFolder(const QString& courseId) const
{
    return _directoryPath.UnitPath(core::UnitCode(courseId)) + "/AdditionalConfig";
}

QString AdditionalConfigsLoader::GetFileName(const QString& courseId) const
{
    // The upper-case extension is also part of the remote path, and object keys in S3 are
    // case-sensitive.
    return core::UnitCode(courseId) + ".JSON";
}

} // namespace movra::content
