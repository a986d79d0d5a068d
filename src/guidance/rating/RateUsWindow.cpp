/*
 * Turns a chosen star and optional words into an analytics event and, where needed, a mail.
 * Injection supplies the services, and `Start` then wires the stars, the sender form and the
 * button to one availability check. `Submit` reads everything from the controls at the moment of
 * the click, sends it, announces completion and closes.
 */
#include "guidance/rating/RateUsWindow.h"

#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "guidance/feedback/DataSender.h"
#include "guidance/feedback/TextIds.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/rating/TextIds.h"
#include "ui/mail/EmailProvider.h"

namespace movra::guidance {

using core::TextFieldData;

namespace {

struct Wording
{
    QString question;
    QString eventName;
    QString mailTitle;
};

Wording WordingOf(RateUsData::RateType type)
{
    switch (type) {
    case RateUsData::RateType::App:
        return {TextFieldData::GetText(TextId::RateAppQuestion), "app_rate", "App rate"};
    case RateUsData::RateType::Course:
        return {TextFieldData::GetText(TextId::RateCourseQuestion), "course_rate", "Course rate"};
    }
    // Reached only for a value outside the enumeration; the window still works, with a fixed
    // English question and general names.
    core::Log::PrintError("Rate us type is not supported");
    return {"How would you like to describe your experience?", "rate", "rate"};
}

} // namespace

void RateUsWindow::Inject(Notifications& notifications, ui::EmailProvider& emailProvider, DataSender& dataSender)
{
    _notifications = &notifications;
    _emailProvider = &emailProvider;
    _dataSender = &dataSender;
}

void RateUsWindow::Start()
{
    _contentText = WordingOf(Data()->Rate).question;
    for (const ui::Toggle* star : _stars.Live())
        connect(star, &ui::Toggle::ValueChanged, this, &RateUsWindow::UpdateAvailability);
    connect(_senderForm, &SenderForm::Edited, this, &RateUsWindow::UpdateAvailability);
    connect(_submit, &ui::Button::Clicked, this, &RateUsWindow::Submit);
    // Sets the button's first state and raises `Changed`, which also brings the question stored
    // above to QML.
    UpdateAvailability();
}

int RateUsWindow::GetRating() const
{
    const QList<ui::Toggle*> stars = _stars.Live();
    const auto chosen = std::ranges::find_if(stars, &ui::Toggle::IsOn);
    // The position of the first star switched on, plus one: if the fourth is the first one on, 3 +
    // 1 gives 4.
    return chosen == stars.end() ? -1 : int(chosen - stars.begin()) + 1;
}

void RateUsWindow::UpdateAvailability()
{
    _submit->SetInteractable(GetRating() > 0 && _senderForm->IsComplete());
    emit Changed();
}

void RateUsWindow::Submit()
{
    // A further click while the window is closing must not send the rating twice.
    if (IsClosing())
        return;
    const Wording wording = WordingOf(Data()->Rate);
    const Sender sender = _senderForm->GetSender();
    const QString rating = QString::number(GetRating());
    _dataSender->SendAnalytics(sender, wording.eventName, {{"Rating", rating}});
    // Working offline no event leaves, so the stars go by mail even without words, or they would go nowhere.
    // A mail is thanked for once it has left (Common).
    if (const QString feedback = _feedbackInput->Text(); !feedback.isEmpty() || core::AppData::IsInAutonomousMode()) {
        // The body is HTML, so the user's words are escaped: three stars and "Good <3" give
        // "Rating: 3/5<br /> Good &lt;3".
        _dataSender->SendEmail(sender, _emailProvider->GetEmail(ui::EmailType::RateFeedback),
                               sender.Sign(wording.mailTitle),
                               "Rating: " + rating + "/5<br /> " + feedback.toHtmlEscaped());
    } else {
        _notifications->CreatePopup(TextFieldData::GetText(TextId::FeedbackThanks));
    }
    // Raised before closing, so listeners hear of the submission while the window is still open.
    emit OnComplete();
    Close();
}

RateUsWindow* CreateRateUsWindow(ui::WindowFactory& factory, RateUsData data)
{
    return factory.Create<RateUsWindow>({"guidance/rating/RateUsTemplate.qml"}, std::make_shared<RateUsData>(data));
}

} // namespace movra::guidance
