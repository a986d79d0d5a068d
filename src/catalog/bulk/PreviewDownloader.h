#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Async.h"

#include <QSet>

namespace movra::core {
class IDirectoryPath;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::content {
class AmazonS3;
}

namespace movra::catalog {

/// Fetches small previews, a few at a time, and remembers the courses for which the store has none.
class PreviewDownloader
{
public:
    static constexpr int MAX_CONCURRENT_DOWNLOADS = 8;

    PreviewDownloader(core::IRemoteConfigProvider& remoteConfig, core::IDirectoryPath& directoryPath,
                      content::AmazonS3& amazonS3);

    /// Never fails. A second call for a course waits for the first and fetches nothing.
    Task<> DownloadFile(core::CoursePtr course);

private:
    core::IRemoteConfigProvider& _remoteConfig;
    core::IDirectoryPath& _directoryPath;
    content::AmazonS3& _amazonS3;
    Semaphore _transfers{MAX_CONCURRENT_DOWNLOADS};
    QSet<QString> _previewsInProgress;
    QSet<QString> _unitsWithoutPreviews;
};

} // namespace movra::catalog
