/*
 * Builds a request for an operation, sends it and unwraps the answer's envelope into its data or a
 * PlayFabError. Player and guest operations share this path and differ in whether a ticket goes
 * along. A login is a guest operation whose ticket is stored, after which Call can be used until
 * the ticket is forgotten.
 */
#include "content/backend/PlayFabClient.h"

#include "platform/net/HttpClient.h"
#include "platform/system/Installation.h"

namespace movra::content {

namespace {

QString TitleId()
{
    const QString titleId = Installation::Current().Text("backEnd.titleId");
    if (titleId.isEmpty())
        throw Error("No back end is configured");
    return titleId;
}

// The title id is needed here only when no address is configured. One trailing slash is cut off so
// that the path joined below does not begin with two.
HttpRequest MakeRequest(const QString& operation, const Json& fields)
{
    QString base = Installation::Current().Text("backEnd.url");
    if (base.isEmpty())
        base = "https://" + TitleId() + ".playfabapi.com";
    if (base.endsWith(u'/'))
        base.chop(1);
    return {.method = "POST",
            .url = QUrl(base + "/Client/" + operation),
            .headers = {{"Content-Type", "application/json"}},
            .body = WriteJson(fields),
            .timeLimit = 10s,
            .followsRedirects = false};
}

PlayFabError Unavailable(const QString& reason)
{
    return {"The service is not available", 503, "ServiceUnavailable", reason};
}

// Data counts only with a successful status and as an object. Otherwise the envelope must hold an
// error message, and the HTTP status stands in for an absent code. An answer with neither, such as
// status 200 with a null "data", becomes a 503 by way of the JsonError handler below.
Json OpenEnvelope(const HttpResponse& response, const QUrl& url)
{
    try {
        const Json envelope = ParseJson(response.body, "The answer");
        if (const Json* data = FindField(envelope, "data"); response.IsSuccess() && data && data->is_object())
            return *data;
        const auto message = Field<QString>(envelope, "errorMessage");
        if (message.isEmpty())
            throw JsonError("The answer holds neither data nor an error");
        const Json* details = FindField(envelope, "errorDetails");
        throw PlayFabError(message, Field(envelope, "code", response.status), Field<QString>(envelope, "status"),
                           url.path() + ": " + message + (details ? ' ' + WriteJson(*details) : QByteArray()));
    } catch (const JsonError& error) {
        throw Unavailable(HttpError(response.status, url).Message() + ". " + error.Message());
    }
}

} // namespace

// Not a coroutine itself, so a missing login is thrown to the caller directly. Send receives its
// own copy of the ticket, and forgetting the credentials afterwards does not strip a request
// already made.
Task<Json> PlayFabClient::Call(const QString& operation, const Json& fields)
{
    if (!IsClientLoggedIn())
        throw Error("Not logged in to the service");
    return Send(MakeRequest(operation, fields), _ticket);
}

Task<Json> PlayFabClient::CallAsGuest(const QString& operation, Json fields)
{
    fields["TitleId"] = TitleId();
    return Send(MakeRequest(operation, fields), {});
}

Task<Json> PlayFabClient::LogIn(const QString& operation, const Json& fields)
{
    return KeepTicket(CallAsGuest(operation, fields));
}

Task<Json> PlayFabClient::Send(HttpRequest request, QString ticket)
{
    if (!ticket.isEmpty())
        request.headers.emplace_back("X-Authorization", ticket.toUtf8());
    HttpResponse response;
    try {
        response = co_await HttpClient::Send(request);
    } catch (const Error& error) {
        throw Unavailable(error.Message());
    }
    // Tickets expire after a day. Without the old one, the next fetch logs in again.
    if (response.status == 401 && ticket == _ticket)
        ForgetAllCredentials();
    co_return OpenEnvelope(response, request.url);
}

Task<Json> PlayFabClient::KeepTicket(Task<Json> login)
{
    const Json result = co_await login;
    const Json* ticket = FindField(result, "SessionTicket");
    // Checked before the assignment, so a login without a ticket leaves the earlier one in place.
    if (!ticket || !ticket->is_string())
        throw Unavailable("The login gave no ticket");
    _ticket = ToText(*ticket);
    co_return result;
}

} // namespace movra::content
