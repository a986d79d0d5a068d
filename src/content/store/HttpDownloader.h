#pragma once

#include "platform/runtime/Task.h"

#include <QString>

namespace movra::content {

/// Downloads a file from any web address, one at a time.
class HttpDownloader
{
public:
    /// `progress` may be empty, and gets the share done from 0 to 1. A failure or a cancellation is logged and passed
    /// on, and leaves no partial file.
    static Task<> DownloadFileAsync(QString url, QString path, std::function<void(float)> progress,
                                    CancellationToken cancellationToken);
};

} // namespace movra::content
