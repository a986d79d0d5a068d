#pragma once

#include "classroom/mail/EmailReport.h"
#include "core/mail/EmailSender.h"
#include "platform/stage/Component.h"

namespace movra::classroom {

/// The process-wide events of the classroom's results.
class ResultsEvents : public QObject
{
    Q_OBJECT

public:
    static ResultsEvents& Instance();

signals:
    /// The mail server has taken a report.
    void OnEmailSent();
    /// A report did not leave, for that reason, and the results folder could not keep it either.
    void OnEmailNotKept(movra::core::MailOutcome why);
};

/// Mails reports in the background, while it is enabled. A mail goes on when its scene ends; one that does not leave
/// is kept in the results folder, and the learners' report events say where, or that it could not be kept.
class ResultsEmailSender : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SendEmail(const EmailReport& report) { emit onSendMail(report); }

signals:
    void onSendMail(const movra::classroom::EmailReport& report);

protected:
    void OnEnable() override;
    void OnDisable() override { disconnect(_sending); }

private:
    QMetaObject::Connection _sending;
};

/// The report in the packed template.
QString ReportHtml(const EmailReport& report);

} // namespace movra::classroom
