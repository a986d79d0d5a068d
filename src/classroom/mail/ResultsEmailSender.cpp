#include "classroom/mail/ResultsEmailSender.h"

#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/report/PdfTrialListener.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>

namespace movra::classroom {

using core::Log;

namespace {

/// Keeps a report in the results folder, beside the learners' reports, and gives its path. Throws Error.
QString Keep(const EmailReport& report, const QString& html)
{
    const QString name = core::TextFieldData::GetText(TextId::TestResults) + ' '
                         + exercises::PdfExporter::DateForFileName(report.FinishTime);
    const QString path = exercises::PdfExporter::FreePath(name, ".html");
    CreateParentFolder(path);
    WriteFileAtomically(path, html.toUtf8());
    return path;
}

/// The copy is kept before the mail is tried, and dropped once the mail has left, since the outcome of a mail that is
/// still under way when the application quits never comes back to this task.
Task<> Send(EmailReport report)
{
    const QString html = ReportHtml(report);
    Log::Print(html);
    QString kept;
    try {
        kept = Keep(report, html);
    } catch (const Error&) {
        // Told only if the mail does not leave either, once the copy has been tried again.
    }
    auto outcome = core::MailOutcome::NotSent;
    co_await core::EmailSender::SendMessageOrWarn(core::TextFieldData::GetText(TextId::TestResults), html,
                                                  report.ReceiverEmail, {},
                                                  [&outcome](core::MailOutcome ended) { outcome = ended; });
    Log::Print(outcome == core::MailOutcome::Sent ? "Successful email send" : "Failed email send");
    if (outcome == core::MailOutcome::Sent) {
        if (!kept.isEmpty() && !QFile::remove(kept))
            Log::PrintWarning("The copy of mailed results stays in " + QDir::toNativeSeparators(kept));
        Log::Print("Sent email");
        emit ResultsEvents::Instance().OnEmailSent();
        co_return;
    }
    try {
        // The folder may have come back while the mail was tried.
        if (kept.isEmpty())
            kept = Keep(report, html);
        emit exercises::PdfTrialListener::Events().OnMailFailed(exercises::ReportEvents::FolderOf(kept), outcome);
    } catch (const Error& error) {
        Log::PrintWarning(error.Message());
        emit ResultsEvents::Instance().OnEmailNotKept(outcome);
    }
}

} // namespace

ResultsEvents& ResultsEvents::Instance()
{
    static ResultsEvents events;
    return events;
}

void ResultsEmailSender::OnEnable()
{
    _sending = connect(this, &ResultsEmailSender::onSendMail, this,
                       [](const EmailReport& report) { Spawn(QCoreApplication::instance(), Send(report)); });
}

QString ReportHtml(const EmailReport& report)
{
    return FillReportTemplate(ReadFile(AssetPath("classroom/results.html")), report);
}

} // namespace movra::classroom
