#include "classroom/mail/ResultsEmailSender.h"

#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::classroom {

using core::Log;

namespace {

void ReportOutcome(bool isSent)
{
    Log::Print(isSent ? "Successful email send" : "Failed email send");
    if (isSent)
        emit ResultsEvents::Instance().OnEmailSent();
}

Task<> Send(EmailReport report)
{
    const QString html = ReportHtml(report);
    Log::Print(html);
    Task<> sending = core::EmailSender::SendMessageOrWarn(core::TextFieldData::GetText(TextId::TestResults), html,
                                                          report.ReceiverEmail, {}, ReportOutcome);
    co_await sending;
    Log::Print("Sent email");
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
