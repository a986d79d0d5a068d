/*
 * Runs a quiz as a loop around `Iterate`: both `Begin` methods open the quiz and call it, and each
 * call clears the old question and then shows the next one or finishes. A click on an option
 * reports the answer and reveals the right one; the next click, a skip button or the end of the
 * reveal time calls `Iterate` again. Outsiders follow along through the shared `Events`, whose
 * listeners may themselves move the quiz on, so state is settled or copied before events go out.
 */
#include "exercises/quiz/QuizTest.h"

#include "content/records/LoadedCoursesState.h"
#include "core/texts/TextIds.h"
#include "exercises/quiz/TextIds.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "scene/modes/ModeStarter.h"
#include "ui/util/Engagements.h"
#include "ui/util/Random.h"

#include <numeric>

namespace movra::exercises {

QuizEvents& QuizTest::Events()
{
    static QuizEvents events;
    return events;
}

QuizTest::QuizTest() : _skipTextId(TextId::SkipQuizQuestion) {}

void QuizTest::Awake()
{
    for (ui::Button* skip : {_skipLeft, _skipRight})
        connect(skip, &ui::Button::Clicked, this, &QuizTest::Skip);
}

void QuizTest::Begin(const QuizQuestion& question, Header* header)
{
    Abort();
    Open(QuizQuestions{question}, header, true);
    emit OnSingleQuestionBegin();
    Iterate();
}

void QuizTest::Begin(const QuizQuestions& questions, Header* header)
{
    emit OnMultiQuestionBegin();
    Open(questions, header, false);
    Iterate();
}

void QuizTest::Abort()
{
    if (!_begun)
        return;
    // Cleared before the event, so a listener finds `IsRunning` false and can begin another quiz.
    Clear();
    emit Events().OnAbort();
}

void QuizTest::Iterate()
{
    // The skip buttons stay connected after a quiz is over, and their clicks end here.
    if (!_begun)
        return;
    // This also cancels a pending reveal timer, so a skip during the reveal does not advance
    // twice.
    ClearQuestion();
    _skipTextId = TextId::SkipQuizQuestion;
    emit Changed();
    if (_questionsToAsk.empty())
        return Finish();

    _currentQuestion = _questionsToAsk.back();
    _questionsToAsk.pop_back();
    if (_header)
        _header->Iterate(_currentQuestion.Question);
    MakeOptions();
    emit Events().OnNextQuestion(_currentQuestion);
}

void QuizTest::Open(const QuizQuestions& questions, Header* header, bool singleMode)
{
    _singleMode = singleMode;
    _begun = true;
    ui::Engagements::Instance().Begin(this);
    _header = header;
    _questionsToAsk = questions;
    emit Events().OnBegin(questions);
    // `header` must not be null here; later uses go through the `QPointer`, which turns null if
    // the header is destroyed during the quiz.
    header->Init(static_cast<int>(questions.size()), !singleMode);
}

void QuizTest::MakeOptions()
{
    std::vector<int> ids(_currentQuestion.AnswerOptions.size());
    std::iota(ids.begin(), ids.end(), 0);
    // Shuffles the ids and not the texts, so each id still indexes `AnswerOptions`. With the order
    // 2, 0, 1, option 2 comes first and gets order number 1.
    for (const int id : ui::Extensions::Shuffle(ids)) {
        auto* option = static_cast<AnswerOption*>(Instantiate("exercises/quiz/AnswerOption.qml", _answersContent));
        _options.push_back(option);
        option->Init(_currentQuestion.AnswerOptions[id], id);
        option->SetOrderNumber(static_cast<int>(_options.size()), true);
        connect(option, &AnswerOption::OnClick, this, &QuizTest::AnswerOptionClick);
    }
}

void QuizTest::AnswerOptionClick(int answerId)
{
    // A second click, on whichever option, means "go on" and is not counted as an answer.
    if (std::exchange(_answerRecived, true))
        return Iterate();

    // A copy, since a listener that calls `Iterate` replaces `_currentQuestion` while the events
    // below still need the answered one.
    const QuizQuestion question = _currentQuestion;
    const TrialAnswer answer{question.Question, question.CorrectAnswer, question.AnswerOptions[answerId]};
    emit Events().OnAnyUserAnswer(TrialInfo::Of(*_modeStarter->GetCurrentLoadedCourseState()->CourseData), answer);
    if (question.IsCorrect(answerId))
        emit Events().OnCorrectAnswer(question);
    else
        emit Events().OnWrongAnswer(question);
    if (_answerRecived) // unless a listener has moved on
        RevealAnswer();
}

void QuizTest::RevealAnswer()
{
    // Only the last question of a list offers to finish; a single question offers the next one.
    _skipTextId = _singleMode || !_questionsToAsk.empty() ? TextId::NextQuizQuestion : TextId::Finish;
    emit Changed();
    for (AnswerOption* option : _options)
        option->PlayRevealAnswer(_currentQuestion.IsCorrect(option->AnswerOptionId()));
    _revealEnd = FrameLoop::Instance().After(ANSWER_SHOWED_SECONDS, Clock::Scene, [this] { Iterate(); });
}

void QuizTest::ClearQuestion()
{
    _revealEnd.reset();
    _answerRecived = false;
    for (AnswerOption* option : std::exchange(_options, {})) {
        option->setVisible(false); // it takes no more clicks while it waits for the end of the frame
        Destroy(option);
    }
}

void QuizTest::Clear()
{
    ClearQuestion();
    _begun = false;
    ui::Engagements::Instance().End(this);
    emit OnComplete();
}

void QuizTest::Finish()
{
    // Kept before `Clear`, because a listener of `OnComplete` or `OnEnd` may begin a new quiz and
    // overwrite `_singleMode`.
    const bool wasSingle = _singleMode;
    Clear();
    emit Events().OnEnd();
    if (wasSingle)
        emit Events().OnSingleQuestionEnd();
    else
        emit Events().OnMultiQuestionEnd();
}

} // namespace movra::exercises
