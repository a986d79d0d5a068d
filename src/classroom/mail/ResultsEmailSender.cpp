#include "classroom/mail/ResultsEmailSender.h"

#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/report/PdfTrialListener.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::classroom {

using core::Log;

namespace {

/// Keeps a report that did not leave in the results folder, beside the learners' reports, and says where, as for them.
void KeepUnsent(const EmailReport& report, const QString& html, core::MailOutcome why)
{
    const QString name = core::TextFieldData::GetText(TextId::TestResults) + ' '
                         + exercises::PdfExporter::DateForFileName(report.FinishTime);
    const QString path = exercises::PdfExporter::FreePath(name, ".html");
    CreateParentFolder(path);
    WriteFileAtomically(path, html.toUtf8());
    emit exercises::PdfTrialListener::Events().OnMailFailed(exercises::ReportEvents::FolderOf(path), why);
}

Task<> Send(EmailReport report)
{
    const QString html = ReportHtml(report);
    Log::Print(html);
    auto outcome = core::MailOutcome::NotSent;
    co_await core::EmailSender::SendMessageOrWarn(core::TextFieldData::GetText(TextId::TestResults), html,
                                                  report.ReceiverEmail, {},
                                                  [&outcome](core::MailOutcome ended) { outcome = ended; });
    Log::Print(outcome == core::MailOutcome::Sent ? "Successful email send" : "Failed email send");
    if (outcome == core::MailOutcome::Sent) {
        Log::Print("Sent email");
        emit ResultsEvents::Instance().OnEmailSent();
        co_return;
    }
    try {
        KeepUnsent(report, html, outcome);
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
