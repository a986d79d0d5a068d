/*
 * Turns the collected answers of a survey into one mail and one analytics event, both under the
 * sender taken from the form. Start ties the send button to the completeness of that form, and a
 * click runs Send, which passes the shared data on, announces completion and closes the window.
 * Inject has to come before the first click, since Send uses both services unchecked.
 */
#include "guidance/surveys/SurveySendWindow.h"

#include "guidance/feedback/DataSender.h"
#include "ui/mail/EmailProvider.h"

namespace movra::guidance {

void SurveySendData::SetAnswer(const QString& question, const QString& text)
{
    // A repeated question keeps its place and only changes its text, so the mail stays in the
    // order of first answers.
    if (const auto known = std::ranges::find(UserAnswers, question, &Answer::Question); known != UserAnswers.end())
        known->Text = text;
    else
        UserAnswers.push_back({question, text});
}

QString SurveySendData::AnswersAsEmailString() const
{
    QStringList entries;
    for (const Answer& answer : UserAnswers) {
        // The size is read before the entry is appended, so the first one gets number 1.
        entries.append(QString("%1. %2: %3")
                           .arg(QString::number(entries.size() + 1), answer.Question.toHtmlEscaped(),
                                answer.Text.toHtmlEscaped()));
    }
    return entries.join("<br />");
}

void SurveySendWindow::Inject(ui::EmailProvider& emailProvider, DataSender& dataSender)
{
    _emailProvider = &emailProvider;
    _dataSender = &dataSender;
}

void SurveySendWindow::Start()
{
    const auto updateAvailability = [this] { _send->SetInteractable(_senderForm->IsComplete()); };
    // The signal reports later edits only, so the initial state is set by hand.
    updateAvailability();
    connect(_senderForm, &SenderForm::Edited, this, updateAvailability);
    connect(_send, &ui::Button::Clicked, this, &SurveySendWindow::Send);
}

void SurveySendWindow::Send()
{
    if (IsClosing())
        return;
    const Sender sender = _senderForm->GetSender();
    _dataSender->SendEmail(sender, _emailProvider->GetEmail(ui::EmailType::RateFeedback),
                           sender.Sign(QString("Survey %1").arg(Data()->Id)), Data()->AnswersAsEmailString());
    content::EventDetails details;
    for (const SurveySendData::Answer& answer : Data()->UserAnswers)
        details[answer.Question] = answer.Text;
    _dataSender->SendAnalytics(sender, Data()->Name(), details);
    emit OnComplete();
    Close();
}

SurveySendWindow* CreateSurveySendWindow(ui::WindowFactory& factory, std::shared_ptr<SurveySendData> data)
{
    return factory.Create<SurveySendWindow>({"guidance/surveys/SurveySendTemplate.qml"}, std::move(data));
}

} // namespace movra::guidance
