/*
 * Runs quizzes over a presentation, from one slide's question or from a whole list. Each slide
 * switch goes through Show, which ends what was running before it starts the new slide's question.
 * When a single question ends, the process-wide quiz events move the presentation on, and that
 * switch leads back to Show.
 */
#include "slides/quiz/QuizPresentation.h"

#include "platform/runtime/Ownership.h"
#include "scene/parts/SelectionController.h"

namespace movra::slides {

using exercises::QuizEvents;
using exercises::QuizTest;

namespace {

exercises::QuizQuestion ToQuizQuestion(const QuestionData& question)
{
    return {question.Question, question.AnswerOptions, question.CorrectAnswer};
}

} // namespace

void QuizPresentation::PresentationOpened()
{
    connect(Presentation(), &PresentationData::SlideSwitched, this,
            [this](int, const SlidePtr& slide) { Show(*slide); });
    // The connection reports only later switches, so the slide that is already current is shown
    // here.
    Show(*Presentation()->ReadCurrentSlide());
}

void QuizPresentation::OnEnable()
{
    connect(&QuizTest::Events(), &QuizEvents::OnSingleQuestionEnd, this, [this] {
        DestroyHeader();
        Presentation()->SwitchToNextSlide();
    });
    connect(&QuizTest::Events(), &QuizEvents::OnMultiQuestionEnd, this, &QuizPresentation::DestroyHeader);
    connect(&QuizTest::Events(), &QuizEvents::OnAbort, this, &QuizPresentation::DestroyHeader);
}

void QuizPresentation::OnDisable()
{
    // The events object is shared by the process; connections left on it would be doubled by the
    // next OnEnable.
    QuizTest::Events().disconnect(this);
}

void QuizPresentation::Show(const Slide& slide)
{
    _questionCreation->Complete();
    // Must come before Begin, because the abort handler destroys the header and would otherwise
    // take the new question's.
    _quizTest->Abort();
    if (!slide.QuestionData.Question.isEmpty())
        Begin(slide.QuestionData);
}

void QuizPresentation::Begin(const exercises::QuizQuestions& questions)
{
    _selection->ResetSelection();
    _quizTest->Begin(questions, CreateHeader());
}

void QuizPresentation::Begin(const QuestionData& question)
{
    if (Editor()->IsActive()) {
        _questionCreation->Begin(question);
        return;
    }
    _selection->ResetSelection();
    _quizTest->Begin(ToQuizQuestion(question), CreateHeader());
}

exercises::Header* QuizPresentation::CreateHeader()
{
    DestroyHeader();
    _header = exercises::Header::Create(*_headerContent);
    return _header;
}

void QuizPresentation::DestroyHeader()
{
    Destroy(std::exchange(_header, nullptr));
}

void PresentationQuizToggle::PresentationOpened()
{
    connect(_toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            Begin();
    });
}

void PresentationQuizToggle::Begin()
{
    exercises::QuizQuestions questions;
    // Walks backwards because the quiz asks from the end of the list: with questions on slides 0
    // and 2 the list is 2, 0, and slide 0 is asked first.
    for (int index = Presentation()->GetSlideCount() - 1; index >= 0; --index) {
        if (const QuestionData& question = Presentation()->ReadSlide(index)->QuestionData; !question.Question.isEmpty())
            questions.push_back(ToQuizQuestion(question));
    }
    _quiz->Begin(questions);
}

} // namespace movra::slides
