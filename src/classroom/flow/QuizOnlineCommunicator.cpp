/*
 * Forwards the signals of the quiz and its screens as signals of its own, and passes queries and
 * commands to the screen concerned. It keeps no state but the bound quiz, so a query gives what
 * the host's screen holds at that moment. Commands that end a phase or a question check the quiz's
 * phase first, because they can arrive when that phase is already over.
 */
#include "classroom/flow/QuizOnlineCommunicator.h"

#include "classroom/flow/QuizOnline.h"

namespace movra::classroom {

// Call this once for a quiz, after its views are set: a second call would connect everything again
// and relay each event twice. Qt runs directly connected slots in the order of their connection,
// which is why QuizOnline binds before it connects its own handlers.
void QuizOnlineCommunicator::Bind(QuizOnline& quiz)
{
    using Self = QuizOnlineCommunicator;
    _quiz = &quiz;
    connect(&quiz, &QuizOnline::OnBegin, this, &Self::OnGlobalBegin);
    connect(&quiz, &QuizOnline::OnAbort, this, &Self::OnGlobalAbort);
    connect(&quiz, &QuizOnline::OnComplete, this, &Self::OnGlobalComplete);

    LobbyView& lobby = quiz.Lobby();
    connect(&lobby, &LobbyView::OnBegin, this, &Self::OnLobbyBegin);
    connect(&lobby, &LobbyView::OnComplete, this, &Self::OnLobbyComplete);
    connect(&lobby, &LobbyView::OnAbort, this, &Self::OnLobbyAbort);
    connect(&lobby.Settings(), &SettingsView::OnTimerChange, this, &Self::OnTimerChange);
    connect(&lobby.NetworkInfo(), &NetworkInfoView::OnValuesChange, this, &Self::OnNetworkInfoChange);
    connect(&lobby.NetworkInfo(), &NetworkInfoView::OnSaveChange, this, &Self::OnNetworkInfoSaveChange);

    connect(&quiz.CountDown(), &CountDownView::OnBegin, this, &Self::OnCountDownBegin);
    connect(&quiz.CountDown(), &CountDownView::OnCoplete, this, &Self::OnCountDownComplete);
    connect(&quiz.Test(), &TestView::OnBegin, this, &Self::OnTestBegin);
    connect(&quiz.Test(), &TestView::OnComplete, this, &Self::OnTestComplete);
    connect(&quiz.Test(), &TestView::OnCorrectAnswerShow, this, &Self::OnCorrectAnswerShow);
    connect(&quiz.Test(), &TestView::OnNewQuestionAsk, this, &Self::OnNewQuestionAsk);
    connect(&quiz.ResultsScreen(), &ResultsView::OnComplete, this, &Self::OnResultsComplete);
}

int QuizOnlineCommunicator::GetTimerSeconds() const
{
    return _quiz->Lobby().GetTimerSeconds();
}

QString QuizOnlineCommunicator::GetNetworkLogin() const
{
    return _quiz->Lobby().NetworkInfo().Login();
}

QString QuizOnlineCommunicator::GetNetworkPassword() const
{
    return _quiz->Lobby().NetworkInfo().Password();
}

bool QuizOnlineCommunicator::GetNetworkSaveMode() const
{
    return _quiz->Lobby().NetworkInfo().Save();
}

const QList<QColor>& QuizOnlineCommunicator::GetAnswerColors() const
{
    // The colours are static, so this query works even without a bound quiz.
    return TestView::AnswerColors();
}

void QuizOnlineCommunicator::SetData(const QuizDataPtr& data)
{
    _quiz->UpdateData(data);
}

void QuizOnlineCommunicator::SetTimer(int seconds)
{
    // A notifying setter would raise OnTimerChange and relay the network side's own change back to
    // it.
    _quiz->Lobby().Settings().ChangeTimerWithoutNotify(seconds);
}

void QuizOnlineCommunicator::SetNetworkInfo(const QString& login, const QString& password)
{
    _quiz->Lobby().NetworkInfo().ChangeValuesWithoutNorify(login, password);
}

void QuizOnlineCommunicator::SetNetworkSaveMode(bool save)
{
    _quiz->Lobby().NetworkInfo().ChangeSaveWithoutNotify(save);
}

void QuizOnlineCommunicator::SendEmail(const QString& name, const QString& email)
{
    _quiz->ResultsScreen().SendMail(name, email);
}

void QuizOnlineCommunicator::CompleteLobby()
{
    // Once the countdown has begun, a repeated command finds another phase and is ignored, so it
    // cannot start the countdown twice.
    if (_quiz->CurrentPhase() == QuizOnline::Phase::Lobby)
        _quiz->Lobby().Complete();
}

void QuizOnlineCommunicator::SkipQuestion()
{
    if (_quiz->CurrentPhase() == QuizOnline::Phase::Test)
        _quiz->Test().ShowCorrectAnswerAndIterate(true);
}

void QuizOnlineCommunicator::CompleteTest()
{
    // A command that comes after the test has ended must not complete it again and restart the
    // results.
    if (_quiz->CurrentPhase() == QuizOnline::Phase::Test)
        _quiz->Test().Complete();
}

} // namespace movra::classroom
