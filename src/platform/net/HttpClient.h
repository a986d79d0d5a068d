#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

#include <functional>

namespace movra {

/// HTTP and HTTPS on the main loop. Certificates are verified against the system's authorities and the installation's
/// "caFile". A transfer ends with its task, and no failure quotes a query, a header or a body.
class HttpClient
{
public:
    /// `total` is -1 while the size is unknown.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// Gives the answer whatever its status. Fails with NetworkError when there is none.
    static Task<HttpResponse> Send(HttpRequest request, CancellationToken ct = {});

    /// The body of a successful answer. Fails with NetworkError or HttpError.
    static Task<QByteArray> Get(QUrl url, CancellationToken ct = {});

    /// Streams the body of a successful answer into a file, creating its folder. Fails with NetworkError, HttpError or,
    /// when the file cannot be written, Error. Unless it completes, no file is left at `path`.
    static Task<> DownloadToFile(HttpRequest request, QString path, Progress progress = {}, CancellationToken ct = {});

    /// Stops every transfer under way, which then ends as cancelled, and ends Qt's network with its thread before it
    /// returns. The next request starts them again. Runs as the application ends.
    static void Shutdown();
};

} // namespace movra
