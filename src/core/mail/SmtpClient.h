#pragma once

#include "platform/runtime/Error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace movra::core {

struct SmtpAccount
{
    QString host;
    int port = 0;
    QString sender;
    QString user;
    QString password;
    /// Certificates to trust beside the system's; may be empty.
    QString caFile;
};

struct MailAttachment
{
    QString fileName;
    QByteArray content;
};

struct MailMessage
{
    QString receiver;
    QString subject;
    QString htmlBody;
    std::vector<MailAttachment> attachments;
};

/// The command of the exchange that a server answers.
enum class SmtpStep {
    Login,
    Sender,
    Receiver,
    Message,
};

/// The server refused a step for good, as it does for a mailbox that does not exist or a wrong password.
class MailRefused : public Error
{
public:
    MailRefused(SmtpStep step, long code, const QString& message) : Error(message), Step(step), Code(code) {}

    SmtpStep Step;
    /// The server's own reply code.
    long Code;
};

/// Blocks until the server has taken the mail. Nothing is sent, the password least of all, before the connection is
/// upgraded to TLS and the certificate verified. Throws MailRefused, or Error for any other failure.
void SendOverSmtp(const SmtpAccount& account, const MailMessage& mail);

} // namespace movra::core
