/*
 * Fetches a course's preview from the store into the previews folder. Two sets of ids steer each
 * call: one makes later callers wait for a running download, the other ends calls for courses
 * known to have no picture.
 */
#include "catalog/bulk/PreviewDownloader.h"

#include "content/store/AmazonS3.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Files.h"

#include <QScopeGuard>

namespace movra::catalog {

using content::S3UrlData;

PreviewDownloader::PreviewDownloader(core::IRemoteConfigProvider& remoteConfig, core::IDirectoryPath& directoryPath,
                                     content::AmazonS3& amazonS3)
    : _remoteConfig(remoteConfig), _directoryPath(directoryPath), _amazonS3(amazonS3)
{}

Task<> PreviewDownloader::DownloadFile(core::CoursePtr course)
{
    const QString id = course->id;
    if (_unitsWithoutPreviews.contains(id))
        co_return;
    if (_previewsInProgress.contains(id)) {
        co_await WaitUntil([&] { return !_previewsInProgress.contains(id); });
        co_return;
    }

    // Entered before waiting for a slot, so that a second call finds the id even while the first
    // still queues. With 20 courses asked for at once, 8 transfer and 12 wait here.
    _previewsInProgress.insert(id);
    const auto done = qScopeGuard([&] { _previewsInProgress.remove(id); });
    const Semaphore::Slot slot = co_await _transfers.Acquire();
    core::Log::Print("PreviewLoading: " + id);
    try {
        const S3UrlData urlData = co_await _remoteConfig.GetTitleData<S3UrlData>(content::URL_DATA_KEY);
        co_await _amazonS3.DownloadFileFromAws(urlData.Bucket, S3UrlData::UnitPreviewKey(id),
                                               CombinePath(_directoryPath.Previews(), RequireSafePathPart(id)));
    } catch (const HttpError& error) {
        // A 404 is remembered as long as this object lives; other failures leave no mark, so a
        // later call tries again.
        if (error.Status() == 404)
            _unitsWithoutPreviews.insert(id);
    } catch (const NetworkError&) {
        // The next run asks again.
    } catch (const Error& error) {
        core::Log::Print("Unit: " + id + ' ' + error.Message());
    }
}

} // namespace movra::catalog
