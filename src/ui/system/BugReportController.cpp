/*
 * Mails a bug report with its screenshot and the console log, then announces the result. Deliver
 * wraps Mail: it turns an Error into a failed outcome, raises the matching process-wide event and
 * calls the sender's callback last.
 */
#include "ui/system/BugReportController.h"

#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QBuffer>
#include <QFile>

namespace movra::ui {

BugReportEvents& BugReportController::Events()
{
    static BugReportEvents events;
    return events;
}

QString BugReportController::ScreenPath()
{
    return SystemPaths::DataRoot() + "/bug report screenshot.png";
}

// The parameters are taken by value because a coroutine keeps copies in its frame, while
// references from the caller could end before it resumes.
Task<> BugReportController::Deliver(Report report, std::function<void(bool)> finished)
{
    core::MailOutcome outcome = core::MailOutcome::NotSent;
    // After an Error the outcome is still NotSent, so the failure event and the callback follow as
    // for any unsent report.
    try {
        outcome = co_await Mail(report);
    } catch (const Error& error) {
        core::Log::PrintWarning(error.Message());
    }
    const bool sent = outcome == core::MailOutcome::Sent;
    if (sent) {
        // Set before the callback, because the window closes in it and the next window reads this
        // flag to decide whether to restore the draft.
        IsEmailSent = true;
        emit Events().OnBugReportSent();
        QFile::remove(ScreenPath());
    } else {
        emit Events().OnNoInternetConnection(outcome);
    }
    finished(sent);
}

Task<core::MailOutcome> BugReportController::Mail(Report report)
{
    // The address comes from the remote configuration, which a machine that was never online lacks; a missing one
    // has been logged where it was looked up.
    if (report.Receiver.isEmpty())
        co_return core::MailOutcome::NoReceiver;
    if (!core::EmailSender::IsValidEmail(report.Receiver)) {
        core::Log::PrintWarning("The address for bug reports is not valid: " + report.Receiver);
        co_return core::MailOutcome::ReceiverNotValid;
    }
    const auto writeScreenshot = [screenshot = report.Screenshot, path = ScreenPath()] {
        QBuffer png;
        if (!screenshot.save(&png, "PNG"))
            throw Error("The screenshot of the bug report cannot be encoded");
        WriteFileAtomically(path, png.data());
    };
    // The file must be complete before sending starts, since the mail refers to it by path.
    co_await RunOnWorker(writeScreenshot);

    // Escaping comes first, or the inserted breaks would be escaped too. For example, "a<b", a
    // line break and "c" become "a&lt;b<br />c".
    const QString body = report.Message.trimmed().toHtmlEscaped().replace("\r\n", "\n").replace('\n', "<br />");
    const QStringList attachments{ScreenPath(), SystemPaths::DataRoot() + "/logs/console.log"};
    // The callback and this coroutine share the result, which stays NotSent if the callback is not
    // called.
    const auto outcome = std::make_shared<core::MailOutcome>(core::MailOutcome::NotSent);
    const std::function<void(core::MailOutcome)> note = [outcome](core::MailOutcome ended) { *outcome = ended; };
    co_await core::EmailSender::SendMessage(report.Title, body, report.Receiver, attachments, note);
    co_return *outcome;
}

} // namespace movra::ui
