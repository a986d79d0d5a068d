/*
 * Puts the outcome of a request into words and judges it: status names, header lookup, and which
 * failures are worth another try. HttpError builds its message from LoggableUrl and
 * HttpStatusName, so the text carries neither the login nor the query.
 */
#include "platform/net/HttpRequest.h"

#include <QHash>

namespace movra {

QString HttpStatusName(int status)
{
    static const QHash<int, QString> names = {
        {200, "OK"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {304, "NotModified"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {412, "PreconditionFailed"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    // A status outside the table comes back as its digits: 418 gives "418".
    return names.value(status, QString::number(status));
}

bool IsTransient(const std::exception& failure)
{
    // HttpError is no NetworkError, so its status alone decides: 503 gives true, 404 false.
    if (const auto* refusal = dynamic_cast<const HttpError*>(&failure)) {
        const int status = refusal->Status();
        return status == 408 || status == 429 || status >= 500;
    }
    return dynamic_cast<const NetworkError*>(&failure) || dynamic_cast<const TimeoutError*>(&failure);
}

QByteArray HttpResponse::Header(const QByteArray& name) const
{
    // Where a header is repeated, the first in the list wins.
    for (const auto& [candidate, value] : headers) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpError::HttpError(int status, const QUrl& url)
    : Error(LoggableUrl(url) + " answered " + QString::number(status) + " (" + HttpStatusName(status) + ")"),
      _status(status)
{}

QString HttpError::StatusName() const
{
    return HttpStatusName(_status);
}

QString LoggableUrl(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace movra
