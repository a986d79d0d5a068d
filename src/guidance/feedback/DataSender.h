#pragma once

#include "core/mail/EmailSender.h"
#include "guidance/feedback/DataCollector.h"

#include <QObject>

namespace movra::guidance {

/// The process-wide events of feedback.
class FeedbackEvents : public QObject
{
    Q_OBJECT

signals:
    /// A mail with the user's words has left.
    void OnMailSent();
    /// It did not leave, for that reason.
    void OnMailFailed(movra::core::MailOutcome why);
};

/// Sends feedback together with the description of its sender. Nobody waits for it: a failure goes to the log, and
/// how a mail went is told of as well.
class DataSender : public QObject
{
public:
    static FeedbackEvents& Events();

    DataSender(DataCollector& collector, content::IAnalyticsProvider& analytics)
        : _collector(collector), _analytics(analytics)
    {}

    /// `content` is HTML.
    void SendEmail(const Sender& sender, const QString& receiver, const QString& header, const QString& content)
    {
        Spawn(this, Mail(sender, receiver, header, content));
    }

    /// Nothing is sent when `details` has a key of the description.
    void SendAnalytics(const Sender& sender, const QString& eventName, const content::EventDetails& details)
    {
        Spawn(this, Track(sender, eventName, details));
    }

private:
    /// The collection begun last. Those that the same sender asks for in the same frame, as the event and the mail of
    /// one rating, wait for it: one lookup of the place, and one warning when it fails.
    struct Collected
    {
        Sender sender;
        qint64 frame;
        Promise<feedback::Data> data;
    };

    Task<feedback::Data> Describe(Sender sender);
    Task<> Collect(Sender sender, Promise<feedback::Data> collected);
    Task<> Mail(Sender sender, QString receiver, QString header, QString content);
    Task<> Track(Sender sender, QString eventName, content::EventDetails details);

    DataCollector& _collector;
    content::IAnalyticsProvider& _analytics;
    std::optional<Collected> _collected;
};

} // namespace movra::guidance
