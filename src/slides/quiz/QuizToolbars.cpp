/*
 * Keeps the toolbars in step with the quiz. One component recomputes, after edits and deletions,
 * whether the test toggle is offered. The other hides most controls when a quiz of many questions
 * begins and restores them at its end or abort, with a flag that tells it whether there is
 * anything to restore.
 */
#include "slides/quiz/QuizToolbars.h"

namespace movra::slides {

using exercises::QuizEvents;
using exercises::QuizTest;
using Type = scene::RegimesPresentation::ToggleType;

void DisableQuizIfNoQuestions::PresentationOpened()
{
    connect(Presentation(), &PresentationData::SlideEdited, this, &DisableQuizIfNoQuestions::Update);
    connect(Presentation(), &PresentationData::SlideDeleted, this, &DisableQuizIfNoQuestions::Update);
    Update();
}

void DisableQuizIfNoQuestions::Update()
{
    // The stored answer starts as an empty optional, which equals neither true nor false, so the
    // first call always sets the toggle, even when there are no questions.
    const bool hasQuestions = std::ranges::any_of(
        Presentation()->ReadAllSlides(), [](const SlidePtr& slide) { return !slide->QuestionData.Question.isEmpty(); });
    // A move of the camera is an edit too, and must not bring the toggle back while playing or in a quiz.
    if (std::exchange(_hasQuestions, hasQuestions) == hasQuestions)
        return;
    _regimes->EnableToggle(Type::Test, hasQuestions);
    if (hasQuestions)
        _regimes->ShowToggle(Type::Test);
    else
        _regimes->HideToggle(Type::Test, false, false);
}

void PreparerPresentationQuiz::OnEnable()
{
    // The beginning is heard from this scene's own quiz, but the end and the abort from the
    // process-wide events, so OnDisable has two senders to disconnect.
    connect(_quizTest, &QuizTest::OnMultiQuestionBegin, this, &PreparerPresentationQuiz::PrepareMultipleQuestions);
    connect(&QuizTest::Events(), &QuizEvents::OnMultiQuestionEnd, this,
            &PreparerPresentationQuiz::UnprepareMultipleQuestions);
    connect(&QuizTest::Events(), &QuizEvents::OnAbort, this, [this] {
        // A slide's own question is aborted at every switch, and has hidden nothing.
        if (_isPrepared)
            UnprepareMultipleQuestions();
    });
}

void PreparerPresentationQuiz::OnDisable()
{
    _quizTest->disconnect(this);
    QuizTest::Events().disconnect(this);
}

void PreparerPresentationQuiz::PrepareMultipleQuestions()
{
    _isPrepared = true;
    _skipButtons->setVisible(true);
    _regimes->HideToggle(Type::Draw, true, true);
    _regimes->HideToggle(Type::Question, true, true);
    _regimes->HideToggle(Type::Assembly, false, false);
    _regimes->HideToggle(Type::Interaction, true, true);
    _regimes->HideToggle(Type::Test, true, false);
    _regimes->HideToggle(Type::Slides, true, true);
    _regimes->HideQuestionAnswerOptions();
    _regimes->HideQuestionHeader();
    _regimes->HideAddSlide();
    _regimes->HideTextView();
    _regimes->EnableCourseControls(false);
    _regimes->HideToggle(Type::Objects, true, true);
}

void PreparerPresentationQuiz::UnprepareMultipleQuestions()
{
    // Cleared so that a later abort, such as that of a slide's own question, does not restore the
    // toolbars again.
    _isPrepared = false;
    // Goes first, since it would undo the hiding of the draw toggle that follows while the editor
    // is active.
    _regimes->ShowAll();
    if (Editor()->IsActive())
        _regimes->HideToggle(Type::Draw, true, true);
    _skipButtons->setVisible(false);
    _regimes->EnableCourseControls(true);
}

void PreparerPresentationQuiz::UnprepareSingleQuestion()
{
    _regimes->ShowToggle(Type::Slides);
}

} // namespace movra::slides
