/*
 * Downloads to a file through the HTTP client while reporting progress, and refuses a second
 * download as long as one is running. The final 1 is reported only after success.
 */
#include "content/store/HttpDownloader.h"

#include "core/log/Log.h"
#include "platform/net/HttpClient.h"

#include <QScopedValueRollback>

namespace movra::content {

Task<> HttpDownloader::DownloadFileAsync(QString url, QString path, std::function<void(float)> progress,
                                         CancellationToken cancellationToken)
{
    static bool isBusy = false;
    const HttpRequest request{.url = QUrl(url)};
    const HttpClient::Progress report = [&progress](qint64 received, qint64 total) {
        // Leaves the value 1 to the end of the method, and avoids dividing by a total of zero. For
        // example, 50 of 200 bytes reports 0.25.
        if (progress && received < total)
            progress(static_cast<float>(received) / static_cast<float>(total));
    };
    try {
        if (isBusy)
            throw Error("Another download is under way");
        // Set only after the check, so a refused call cannot clear the flag of the running
        // download. Leaving the block resets it, also by an exception.
        const QScopedValueRollback busy(isBusy, true);
        co_await HttpClient::DownloadToFile(request, path, report, cancellationToken);
    } catch (const Error& error) {
        core::Log::Print(LoggableUrl(request.url) + " download was cancelled!");
        core::Log::Print(error.Message());
        throw;
    }
    if (progress)
        progress(1);
}

} // namespace movra::content
