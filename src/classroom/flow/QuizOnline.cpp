/*
 * Moves a quiz from phase to phase: a view's completion signal starts the next one, so lobby,
 * countdown, test and results follow each other without a central loop. The quiz data is built on
 * first demand, handed to the test view, and dropped when the results begin or the quiz ends.
 * Inject has to run before Awake, which connects the injected objects and the views.
 */
#include "classroom/flow/QuizOnline.h"

#include "classroom/admission/Connector.h"
#include "classroom/flow/QuestionConversion.h"
#include "classroom/flow/QuizOnlineCommunicator.h"
#include "classroom/messaging/StudentConnector.h"
#include "content/records/LoadedCoursesState.h"
#include "scene/modes/ModeStarter.h"
#include "ui/util/Engagements.h"

namespace movra::classroom {

void QuizOnline::Inject(scene::ModeStarter& modeStarter, Connector& connector, StudentConnector& studentConnecter,
                        QuizOnlineCommunicator& communicator)
{
    _modeStarter = &modeStarter;
    _communicator = &communicator;
    SetConnectors(connector, studentConnecter);
}

void QuizOnline::Awake()
{
    // First, so that the network side hears of a phase's end before the next phase begins.
    _communicator->Bind(*this);

    connect(_modeStarter, &scene::ModeStarter::ModeLoaded, this, &QuizOnline::FillQuestions);
    connect(_lobbyView, &LobbyView::OnComplete, this, &QuizOnline::BeginCountDown);
    connect(_lobbyView, &LobbyView::OnAbort, this, &QuizOnline::Abort);
    connect(_countDownView, &CountDownView::OnCoplete, this, &QuizOnline::BeginTest);
    connect(_testView, &TestView::OnComplete, this, &QuizOnline::BeginResults);
    connect(_testView, &TestView::OnAbort, this, &QuizOnline::Abort);
    connect(_resultsView, &ResultsView::OnComplete, this, &QuizOnline::Complete);
}

void QuizOnline::Begin()
{
    if (_phase != Phase::Idle)
        return;
    // Set before anything is announced, since the communicator's commands check the phase.
    _phase = Phase::Lobby;
    // From the lobby to the results, the teacher's clicks belong to the class.
    ui::Engagements::Instance().Begin(this);
    emit OnBegin();
    _lobbyView->Begin(*_connector, *_studentConnecter);
}

void QuizOnline::Abort()
{
    _phase = Phase::Idle;
    ui::Engagements::Instance().End(this);
    Clear();
    emit OnAbort();
}

void QuizOnline::Complete()
{
    // Idle comes before the signal, so a listener may call Begin again from it; in any other phase
    // Begin returns at once.
    _phase = Phase::Idle;
    ui::Engagements::Instance().End(this);
    Clear();
    emit OnComplete();
}

QuizDataPtr QuizOnline::GetData()
{
    // The object is kept between calls, but its questions are read anew each time. Asked for
    // before the course has loaded, it starts without questions, and ModeLoaded fills it later.
    if (!_data)
        _data = std::make_shared<QuizOnlineData>(_countDownSeconds, _testView->CorrectAnswerShowedSeconds(),
                                                 _lobbyView->GetTimerSeconds());
    FillQuestions();
    return _data;
}

void QuizOnline::UpdateData(const QuizDataPtr& data)
{
    _countDownSeconds = data->CountDownSeconds;
    _testView->UpdateData(data);
}

void QuizOnline::SetConnectors(IConnector& connector, IStudentConnector& studentConnecter)
{
    _connector = &connector;
    _studentConnecter = &studentConnecter;
}

void QuizOnline::FillQuestions()
{
    const auto& course = _modeStarter->GetCurrentLoadedCourseState();
    if (_data && course && course->InteractiveAnimations)
        _data->Questions = GetQuestions(course->InteractiveAnimations->questions);
}

void QuizOnline::BeginCountDown()
{
    _phase = Phase::CountDown;
    _countDownView->Begin(_countDownSeconds);
}

void QuizOnline::BeginTest()
{
    _phase = Phase::Test;
    const QuizDataPtr data = GetData();
    // The data may have been made in the lobby, before the timer's last change, so the time is
    // read again here.
    data->SecondsToAnswerQuestion = _lobbyView->GetTimerSeconds();
    _testView->Begin(data, *_studentConnecter);
}

void QuizOnline::BeginResults(const ResultsPtr& results)
{
    _phase = Phase::Results;
    // Dropped so that the next quiz builds fresh data; the results arrive as an object of their
    // own.
    Clear();
    _resultsView->TestCompletionTime = QDateTime::currentDateTime();
    _resultsView->TestResults = results;
    _resultsView->Begin(results, *_studentConnecter);
}

} // namespace movra::classroom
