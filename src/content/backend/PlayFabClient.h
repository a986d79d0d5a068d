#pragma once

#include "platform/json/Json.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Task.h"

namespace movra::content {

/// The back end refused a request or gave no usable answer. Its message is fit to be shown to the user.
class PlayFabError : public Error
{
public:
    PlayFabError(const QString& message, int httpCode, QString httpStatus, QString report)
        : Error(message), HttpCode(httpCode), HttpStatus(std::move(httpStatus)), Report(std::move(report))
    {}

    int HttpCode;
    QString HttpStatus;
    /// The operation, the message and its details, for the log.
    QString Report;
};

/// The transport of PlayFab's Client API and the ticket of the login. The installation gives "backEnd.titleId" and,
/// for a back end that is not at the title's usual address, "backEnd.url".
class PlayFabClient
{
public:
    bool IsClientLoggedIn() const { return !_ticket.isEmpty(); }
    void ForgetAllCredentials() { _ticket.clear(); }

    // Each of these gives the answer's "data" or fails with PlayFabError, and throws Error at once, before there is
    // a task, when the request cannot be sent.

    /// An operation of the player who is logged in.
    Task<Json> Call(const QString& operation, const Json& fields);
    /// An operation that names the title instead of a player.
    Task<Json> CallAsGuest(const QString& operation, Json fields);
    /// A guest's operation whose answer brings a ticket, which is kept.
    Task<Json> LogIn(const QString& operation, const Json& fields);

private:
    Task<Json> Send(HttpRequest request, QString ticket);
    Task<Json> KeepTicket(Task<Json> login);

    QString _ticket;
};

} // namespace movra::content
