/*
 * Runs a test as a loop of question, answers and reveal. Begin fills the queue and listens to the
 * connector; Iterate takes the next question, and ShowCorrectAnswerAndIterate closes it and
 * schedules the next Iterate. A question closes when its time is up, when all connected students
 * have answered, or when it is skipped. _showingAnswer separates the two phases: while it is set,
 * answers are refused and the timer and buttons are off. Complete and Abort both go through Clear,
 * and differ in the signal they send.
 */
#include "classroom/test/TestView.h"

#include "classroom/messaging/IStudentConnector.h"
#include "core/log/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"
#include "platform/world/World.h"

#include <numeric>

namespace movra::classroom {

namespace {

constexpr double FIRST_CHART_RISE_DELAY = 0.8;
constexpr double CHART_RISE_DELAY_BETWEEN_ANSWERS = 0.1;
/// Without charts there is less to look at.
constexpr double SECONDS_SAVED_WITHOUT_CHARTS = 1.5;

} // namespace

void TestView::Awake()
{
    connect(_skipQuestion, &ui::Button::Clicked, this, &TestView::Skip);
    connect(_endTest, &ui::Button::Clicked, this, &TestView::End);
    connect(_timerView, &TimerView::OnComplete, this, [this] { ShowCorrectAnswerAndIterate(true); });
}

void TestView::Tick()
{
    if (!Input::GetKeyDown(Qt::Key_F2))
        return;
    for (const Camera* camera : _world->Live<Camera>())
        core::Log::Print(camera->GetNode()->Name());
}

void TestView::Begin(const QuizDataPtr& data, IStudentConnector& studentConnector)
{
    setVisible(true);
    UpdateData(data);
    _header = exercises::Header::Create(*_headerContent);
    _header->Init(static_cast<int>(data->Questions.size()), true);
    _queueOfQuestions.assign(data->Questions.begin(), data->Questions.end());
    _results = std::make_shared<Results>(studentConnector.ConnectedStudents());

    // The connector must be set before Iterate, which counts its students. With no students or no
    // questions, that first call completes the test at once.
    _studentConnector = &studentConnector;
    connect(&studentConnector, &IStudentConnector::OnStudentAnswer, this, &TestView::StudentAnswered);
    connect(&studentConnector, &IStudentConnector::OnStudentDisconect, this, &TestView::StudentDisconnected);

    emit OnBegin(data);
    Iterate();
}

// When called during a test, this changes the times of what follows, but not the questions, which
// Begin has already copied into the queue.
void TestView::UpdateData(const QuizDataPtr& data)
{
    _quizData = data;
    _correctAnswerShowedSeconds = data->CorrectAnswerShowedSeconds;
}

void TestView::ShowCorrectAnswerAndIterate(bool chartRise)
{
    // The timer, the last answer and a departing student can each lead here; a second pass would
    // schedule the next question again.
    if (_showingAnswer || !_currentQuestion)
        return;
    SetShowingAnswer(true);
    for (size_t position = 0; position < _options.size(); ++position) {
        const QString& text = _currentQuestion->answerOptions.at(_currentQuestion->shuffledAnswerOptions[position]);
        _options[position]->PlayRevealAnswer(_currentQuestion->IsAnswerCorrect(text));
    }
    if (chartRise)
        RaiseCharts();

    // With 4 seconds set, the answer stays for 4 seconds with charts and for 2.5 without.
    const double seconds = _correctAnswerShowedSeconds - (chartRise ? 0 : SECONDS_SAVED_WITHOUT_CHARTS);
    _displayEnd = FrameLoop::Instance().After(seconds, Clock::Scene, [this] { Iterate(); });
    emit OnCorrectAnswerShow();
}

void TestView::Complete()
{
    // Clear leaves _results alone, so they can still be handed over afterwards.
    Clear();
    emit OnComplete(_results);
}

void TestView::Abort()
{
    Clear();
    emit OnAbort();
}

void TestView::Iterate()
{
    SetShowingAnswer(false);
    _answeredRows->SetRecords({});
    _answered.clear();
    UpdateCounts();
    if (_queueOfQuestions.empty() || _totalStudents == 0)
        return Complete();

    _currentQuestion = _queueOfQuestions.front();
    _queueOfQuestions.pop_front();
    _header->Iterate(_currentQuestion->questionText);
    _results->RecordNewQuestion(_currentQuestion);
    MakeOptions();
    _timerView->Begin(_quizData->SecondsToAnswerQuestion);
    // This comes last because a listener may answer right away, and by then the options, the
    // results and the timer must be ready.
    emit OnNewQuestionAsk(_currentQuestion);
}

void TestView::MakeOptions()
{
    DestroyOptions();
    for (int position = 1; const int key : _currentQuestion->shuffledAnswerOptions) {
        auto* option = static_cast<AnswerOptionOnline*>(
            Instantiate("classroom/test/AnswerOptionOnline.qml", _answerOptionsContent));
        option->Init(_currentQuestion->answerOptions.at(key), position);
        option->SetOrderNumber(position, true);
        // Positions start at 1 and colours at 0; the remainder starts the palette again when it
        // runs out.
        option->SetColor(AnswerColors()[(position - 1) % AnswerColors().size()]);
        _options.push_back(option);
        ++position;
    }
}

void TestView::StudentAnswered(const StudentPtr& student, const AnsweredQuestion& answer)
{
    // Only a student's first answer counts, and none that arrives during the reveal.
    if (_showingAnswer || std::ranges::count(_answered, student) > 0)
        return;
    _answered.push_back(student);
    _results->RecordStudentAnswer(student, answer);
    _answeredRows->Append({{"number", AnsweredCount()}, {"name", student->Name()}});
    UpdateCounts();
    if (AnsweredCount() >= _totalStudents)
        ShowCorrectAnswerAndIterate(true);
}

void TestView::StudentDisconnected(const StudentPtr& student)
{
    // With 4 students and 3 answers, the departure of one who has answered leaves 2 of 3, and the
    // question stays open. If the silent one leaves, it is 3 of 3 and the question closes. Without
    // the erase, the first case would close it too.
    std::erase(_answered, student);
    UpdateCounts();
    if (_totalStudents == 0)
        Complete();
    else if (AnsweredCount() >= _totalStudents)
        ShowCorrectAnswerAndIterate(true);
}

void TestView::UpdateCounts()
{
    _totalStudents = static_cast<int>(_studentConnector->ConnectedStudents().size());
    emit Changed();
}

void TestView::RaiseCharts()
{
    const std::vector<int> counts = _results->GetAnswersCount(_currentQuestion);
    // The sum is kept as a double so that the division below keeps its fraction: 3 of 4 answers
    // give 0.75. The bars start after 0.8, 0.9, 1.0 and so on.
    const double total = std::accumulate(counts.begin(), counts.end(), 0);
    for (int position = 0; const int count : counts) {
        const double delay = FIRST_CHART_RISE_DELAY + position * CHART_RISE_DELAY_BETWEEN_ANSWERS;
        _options[position++]->PlayChartRise(count, total > 0 ? count / total : 0, delay);
    }
}

void TestView::Skip()
{
    // The skipped question is taken out of the results first, so the reveal is asked for without
    // charts.
    _results->DeleteQuestion(_currentQuestion);
    ShowCorrectAnswerAndIterate(false);
}

void TestView::End()
{
    _results->DeleteQuestion(_currentQuestion);
    Complete();
}

void TestView::SetShowingAnswer(bool showing)
{
    _showingAnswer = showing;
    _timerView->Pause(showing);
    _skipQuestion->SetInteractable(!showing);
    _endTest->SetInteractable(!showing);
}

void TestView::DestroyOptions()
{
    for (AnswerOptionOnline* option : std::exchange(_options, {}))
        Destroy(option);
}

// Ends all that could still call back: the connector's signals, the scheduled Iterate and the
// timer. SetShowingAnswer lifts the pause, but the timer is then set to 0, at which it does not
// run. Without a current question, a late request to show the answer is ignored.
void TestView::Clear()
{
    setVisible(false);
    if (_studentConnector)
        _studentConnector->disconnect(this);
    _displayEnd.reset();
    SetShowingAnswer(false);
    _timerView->Clear();
    _queueOfQuestions.clear();
    _currentQuestion.reset();
    Destroy(std::exchange(_header, nullptr));
    DestroyOptions();
}

} // namespace movra::classroom
