#pragma once

#include "core/mail/EmailSender.h"
#include "platform/runtime/Task.h"

#include <QImage>
#include <QObject>

#include <functional>

namespace movra::ui {

/// The process-wide events of bug reports.
class BugReportEvents : public QObject
{
    Q_OBJECT

signals:
    void OnBugReportSent();
    /// Raised for every report that could not be sent, with the reason.
    void OnNoInternetConnection(movra::core::MailOutcome why);
};

/// Keeps the draft of a bug report and sends it, both beyond the life of its window.
class BugReportController : public QObject
{
public:
    struct Report
    {
        QString Title;
        /// Plain text.
        QString Message;
        QString Receiver;
        QImage Screenshot;
    };

    static BugReportEvents& Events();
    static QString ScreenPath();

    QString BugDescription;
    bool IsEmailSent = false;

    /// Mails the report with its screenshot and the log, and tells `finished` whether that worked.
    void Send(const Report& report, const std::function<void(bool)>& finished)
    {
        Spawn(this, Deliver(report, finished));
    }

private:
    Task<> Deliver(Report report, std::function<void(bool)> finished);
    Task<core::MailOutcome> Mail(Report report);
};

} // namespace movra::ui
