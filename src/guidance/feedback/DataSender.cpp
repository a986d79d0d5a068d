/*
 * Joins the description of a sender to a mail or an analytics event. Mail and Track both go
 * through Describe, which lets requests of the same sender in the same frame share one promise,
 * and Collect settles that promise. How a mail went comes out as a signal of one static object.
 */
#include "guidance/feedback/DataSender.h"

#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::guidance {

FeedbackEvents& DataSender::Events()
{
    static FeedbackEvents events;
    return events;
}

Task<feedback::Data> DataSender::Describe(Sender sender)
{
    const qint64 frame = FrameLoop::Instance().FrameCount();
    if (!_collected || _collected->frame != frame || _collected->sender != sender) {
        // Stored before Collect is spawned, so that a second request in this frame finds the
        // promise while the first is still pending.
        _collected = Collected{sender, frame, {}};
        Spawn(this, Collect(sender, _collected->data));
    }
    // A local copy, since a request in a later frame may replace `_collected` while this one
    // waits.
    const Promise<feedback::Data> collected = _collected->data;
    co_return co_await collected.Wait();
}

Task<> DataSender::Collect(Sender sender, Promise<feedback::Data> collected)
{
    try {
        collected.Resolve(co_await _collector.GetData(sender));
    } catch (const std::exception&) {
        // Hands the failure to those who wait in Describe; without it their promise would never be
        // settled.
        collected.Reject(std::current_exception());
    }
}

Task<> DataSender::Mail(Sender sender, QString receiver, QString header, QString content)
{
    const feedback::Data data = co_await Describe(sender);
    // The address comes from the remote configuration; a missing one has been logged where it was looked up.
    if (receiver.isEmpty()) {
        emit Events().OnMailFailed(core::MailOutcome::NoReceiver);
        co_return;
    }
    if (!core::EmailSender::IsValidEmail(receiver)) {
        core::Log::PrintWarning("The address for feedback is not valid: " + receiver);
        emit Events().OnMailFailed(core::MailOutcome::ReceiverNotValid);
        co_return;
    }
    co_await core::EmailSender::SendMessageOrWarn(header, content + "<br /><br />-----<br />" + data.AsEmailString(),
                                                  receiver, {}, [](core::MailOutcome outcome) {
                                                      // Any outcome but Sent is passed on as the reason of
                                                      // the failure.
                                                      if (outcome == core::MailOutcome::Sent)
                                                          emit Events().OnMailSent();
                                                      else
                                                          emit Events().OnMailFailed(outcome);
                                                  });
}

Task<> DataSender::Track(Sender sender, QString eventName, content::EventDetails details)
{
    const content::EventDetails description = (co_await Describe(sender)).AsDictionary();
    // All keys are compared before anything is merged, so a single clash throws with nothing
    // tracked.
    for (const QString& key : description.keys()) {
        if (details.contains(key))
            throw Error(QString("The event %1 is not sent: it has a detail named \"%2\" already").arg(eventName, key));
    }
    details.insert(description);
    _analytics.TrackUserEvent(eventName, details);
}

} // namespace movra::guidance
