/*
 * Turns judged answers into feedback, a screen colour together with a popup text. Exercise answers
 * arrive through UserAnswered and quiz events directly, and both end in the same two methods. The
 * listener object created in OnEnable carries the subscriptions until OnDisable resets it.
 */
#include "exercises/feedback/UiAnimation.h"

#include "core/texts/TextFieldData.h"
#include "exercises/feedback/TextIds.h"
#include "exercises/quiz/QuizTest.h"
#include "exercises/session/JudgedAnswers.h"

namespace movra::exercises {

void UiAnimation::OnEnable()
{
    // A second call replaces the listener, which drops its old quiz connections, so feedback is
    // not doubled.
    const QObject* listener = &_subscriptions.emplace();
    ListenToJudgedAnswers(listener, [this](const TrialInfo&, const TrialAnswer& answer) { UserAnswered(answer); });
    connect(&QuizTest::Events(), &QuizEvents::OnCorrectAnswer, listener, [this] { PlayCorrectAnswer(); });
    connect(&QuizTest::Events(), &QuizEvents::OnWrongAnswer, listener, [this] { PlayIncorrectAnswer(); });
}

void UiAnimation::UserAnswered(const TrialAnswer& answer)
{
    if (answer.IsSkip)
        return;
    if (answer.IsCorrect())
        PlayCorrectAnswer();
    else
        PlayIncorrectAnswer();
}

void UiAnimation::PlayCorrectAnswer()
{
    _screenColorAnimation->PlayGreen();
    _popup->PlayPositive(core::TextFieldData::GetText(TextId::FeedbackRight));
}

void UiAnimation::PlayIncorrectAnswer()
{
    _screenColorAnimation->PlayRed();
    _popup->PlayNegative(core::TextFieldData::GetText(TextId::FeedbackWrong));
}

} // namespace movra::exercises
