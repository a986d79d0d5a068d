#pragma once

#include "platform/runtime/Task.h"

#include <QStringList>

#include <functional>

namespace movra::core {

/// Sends every mail of the application, through the account under "mail" in the installation's settings.
class EmailSender
{
public:
    /// Fails only when the message can't be built: for a malformed or placeholder receiver, or an unreadable
    /// attachment. How the sending went is told to `messageSent` and the log.
    static Task<> SendMessage(QString title, QString message, QString receiverEmail, QStringList attachmentPaths = {},
                              std::function<void(bool)> messageSent = {});
    /// The same for a caller that does not wait for it: a message that can't be built is logged as a warning, with
    /// the reason alone, since nothing is left unhandled, and counts as not sent.
    static Task<> SendMessageOrWarn(QString title, QString message, QString receiverEmail,
                                    QStringList attachmentPaths = {}, std::function<void(bool)> messageSent = {});

    /// True for a bare address: no display name, angle brackets or surrounding blanks.
    static bool IsValidEmail(const QString& email);

    /// The example address that address fields offer. Mail to it is refused.
    static QString PlaceholderAddress();
};

} // namespace movra::core
