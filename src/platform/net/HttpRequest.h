#pragma once

#include "platform/runtime/Error.h"

#include <QList>
#include <QUrl>

#include <chrono>

namespace movra {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers = {};
    QByteArray body = {};
    /// The request fails when nothing is sent or received for this long.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    /// Switch off for a request whose headers hold a secret: a redirect would carry them to another host.
    bool followsRedirects = true;
};

struct HttpResponse
{
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    /// The server's own words for the status.
    QString reason;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// Empty when the answer has no header of that name, in any case.
    QByteArray Header(const QByteArray& name) const;
};

/// No complete answer came: no connection, a refused certificate, a broken transfer or the time limit.
class NetworkError : public Error
{
public:
    using Error::Error;
};

/// The server answered with a status that is no success.
class HttpError : public Error
{
public:
    HttpError(int status, const QUrl& url);

    int Status() const { return _status; }
    /// For example "Forbidden" or "NotModified".
    QString StatusName() const;

private:
    int _status;
};

/// Whether a failure says nothing of what was asked for, so that the same request may well succeed later: no answer
/// came, or one that asks to come back (408, 429 and every 5xx).
bool IsTransient(const std::exception& failure);

/// For example "OK" or "NotFound".
QString HttpStatusName(int status);

/// An address as it may be logged: without its login and its query, which can hold a key or a signature.
QString LoggableUrl(const QUrl& url);

} // namespace movra
