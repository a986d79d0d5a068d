/*
 * Checks the receiver, loads the attachments into memory and sends the mail through SendOverSmtp
 * on a worker. The account is read from the installation's settings anew for each mail. Errors
 * while the mail is being built leave SendMessage as exceptions, while errors of the sending
 * itself are logged in Deliver and come back as a MailOutcome.
 */
#include "core/mail/EmailSender.h"

#include "core/log/Log.h"
#include "core/mail/SmtpClient.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "platform/system/Installation.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace movra::core {

namespace {

// 587 is the standard submission port, where a connection starts plain and is then upgraded to
// TLS, as SetServer expects.
constexpr int SUBMISSION_PORT = 587;

SmtpAccount ConfiguredAccount()
{
    const Installation& installation = Installation::Current();
    const QString sender = installation.Text("mail.sender").trimmed();
    const QString user = installation.Text("mail.user");
    return {
        .host = installation.Text("mail.host"),
        .port = installation.Int("mail.port", SUBMISSION_PORT),
        .sender = sender,
        .user = user.isEmpty() ? sender : user,
        .password = installation.Text("mail.password"),
        .caFile = installation.Text("caFile"),
    };
}

struct Refusal
{
    MailOutcome outcome;
    const char* refused;
};

// Message leaves the switch for the last return, so a step without a case of its own would also
// count as a refused message.
Refusal Told(SmtpStep step)
{
    switch (step) {
    case SmtpStep::Login:
        return {MailOutcome::LoginRefused, "the login"};
    case SmtpStep::Sender:
        return {MailOutcome::SenderRefused, "the sender's address"};
    case SmtpStep::Receiver:
        return {MailOutcome::Refused, "the receiver's address"};
    case SmtpStep::Message:
        break;
    }
    return {MailOutcome::MessageRefused, "the message"};
}

Task<MailOutcome> Deliver(MailMessage mail)
{
    // The lambda owns the account and the mail, so the worker reads neither the settings nor this
    // coroutine's variables.
    auto send = [account = ConfiguredAccount(), mail = std::move(mail)] { SendOverSmtp(account, mail); };
    try {
        co_await RunOnWorker(std::move(send));
    } catch (const MailRefused& refusal) {
        const auto [outcome, refused] = Told(refusal.Step);
        Log::PrintWarning(QString("Email error: the server refused %1 (%2)").arg(refused, refusal.Message()));
        co_return outcome;
    } catch (const Error& error) {
        Log::PrintWarning("Email error: " + error.Message());
        co_return MailOutcome::NotSent;
    }
    Log::Print("Email sent!");
    co_return MailOutcome::Sent;
}

} // namespace

Task<> EmailSender::SendMessage(QString title, QString message, QString receiverEmail, QStringList attachmentPaths,
                                std::function<void(MailOutcome)> ended)
{
    Log::Print("Dont delete this log");
    if (receiverEmail == PlaceholderAddress() || !IsValidEmail(receiverEmail))
        throw Error("Email has incorrect format");

    // The parameters are taken by value because a coroutine may go on after its caller's arguments
    // are gone.
    MailMessage mail{receiverEmail, title.trimmed(), message.trimmed(), {}};
    // The receiver sees only the file name: "/tmp/report.pdf " is read from the trimmed path and
    // attached as "report.pdf".
    for (const QString& path : attachmentPaths)
        mail.attachments.push_back({QFileInfo(path.trimmed()).fileName(), ReadFile(path.trimmed())});

    const MailOutcome outcome = co_await Deliver(std::move(mail));
    if (ended)
        ended(outcome);
}

Task<> EmailSender::SendMessageOrWarn(QString title, QString message, QString receiverEmail,
                                      QStringList attachmentPaths, std::function<void(MailOutcome)> ended)
{
    try {
        // Once sending was tried, SendMessage itself calls `ended` with the real outcome. A
        // receiver such as "a@" throws before that, and the handler below reports NotSent.
        co_await SendMessage(title, message, receiverEmail, attachmentPaths, ended);
    } catch (const Error& error) {
        Log::PrintWarning(error.Message());
        if (ended)
            ended(MailOutcome::NotSent);
    }
}

bool EmailSender::IsValidEmail(const QString& email)
{
    static const QString atom = R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~\x{80}-\x{10FFFF}-]+)";
    static const QString dotAtom = atom + R"((?:\.)" + atom + ")*";
    static const QString quoted = R"("(?:[ !#-\[\]-~]|\\[ -~])*")";
    static const QString literal = R"(\[[!-Z^-~]+\])";
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern("(?:" + dotAtom + '|' + quoted + ")@(?:" + dotAtom + '|' + literal + ')'));
    return address.match(email).hasMatch();
}

QString EmailSender::PlaceholderAddress()
{
    return Installation::Current().Text("mail.placeholder");
}

} // namespace movra::core
