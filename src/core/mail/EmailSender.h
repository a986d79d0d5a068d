#pragma once

#include "platform/runtime/Task.h"

#include <QStringList>

#include <functional>

namespace movra::core {

/// How the sending of a mail ended.
enum class MailOutcome {
    Sent,
    /// There was no address to send it to, so nothing was tried.
    NoReceiver,
    /// The address to send it to is no address, so nothing was tried.
    ReceiverNotValid,
    /// The server refused the receiver's address.
    Refused,
    /// The server refused the account's address as the sender.
    SenderRefused,
    /// The server refused the account's login.
    LoginRefused,
    /// The server took both addresses and refused the message itself.
    MessageRefused,
    /// It did not leave: no network or server, a rejected certificate, a time limit, a passing trouble of the server.
    NotSent,
};

/// Sends every mail of the application, through the account under "mail" in the installation's settings.
class EmailSender
{
public:
    /// Fails only when the message can't be built: for a malformed or placeholder receiver, or an unreadable
    /// attachment. How the sending went is told to `ended` and the log; a mail that did not leave is a warning, since
    /// the caller tells of it.
    static Task<> SendMessage(QString title, QString message, QString receiverEmail, QStringList attachmentPaths = {},
                              std::function<void(MailOutcome)> ended = {});
    /// The same for a caller that does not wait for it: a message that can't be built is logged as a warning, with
    /// the reason alone, since nothing is left unhandled, and counts as not sent.
    static Task<> SendMessageOrWarn(QString title, QString message, QString receiverEmail,
                                    QStringList attachmentPaths = {}, std::function<void(MailOutcome)> ended = {});

    /// True for a bare address: no display name, angle brackets or surrounding blanks.
    static bool IsValidEmail(const QString& email);

    /// The example address that address fields offer. Mail to it is refused.
    static QString PlaceholderAddress();
};

} // namespace movra::core
