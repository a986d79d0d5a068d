/*
 * Switches the toolbars between their normal and their quiz state in answer to the signals of both
 * quizzes. The preparations build on one another: a single question hides the least, the online
 * quiz also locks the keys and hides the frame toggles, and a local list of questions adds the
 * skip buttons to that. One Unprepare undoes them all.
 */
#include "exercises/animations/PreparerAnimationQuiz.h"

#include "study/playback/AnimationPlaybackController.h"

namespace movra::exercises {

using ToggleType = scene::RegimesAnimations::ToggleType;

void PreparerAnimationQuiz::Start()
{
    connect(_quizTest, &QuizTest::OnSingleQuestionBegin, this, &PreparerAnimationQuiz::PrepareSingleQuestion);
    connect(_quizTest, &QuizTest::OnMultiQuestionBegin, this, &PreparerAnimationQuiz::PrepareMultipleQuestions);
    connect(_quizTest, &QuizTest::OnComplete, this, &PreparerAnimationQuiz::Unprepare);
    connect(_quizOnline, &OnlineQuiz::OnBegin, this, &PreparerAnimationQuiz::PrepareOnline);
    connect(_quizOnline, &OnlineQuiz::OnComplete, this, &PreparerAnimationQuiz::Unprepare);
    connect(_quizOnline, &OnlineQuiz::OnAbort, this, &PreparerAnimationQuiz::Unprepare);
}

void PreparerAnimationQuiz::PrepareSingleQuestion()
{
    // Unlike for a list of questions, the keys and the frame toggles are left as they are.
    Prepare();
    _skipButtons->setVisible(true);
}

void PreparerAnimationQuiz::PrepareMultipleQuestions()
{
    PrepareOnline();
    _skipButtons->setVisible(true);
}

void PreparerAnimationQuiz::PrepareOnline()
{
    Prepare();
    _playback->EnableKeys(false); // a frame played to its end would bring up the next question item over this quiz
    _animationRegimes->HideToggle(ToggleType::FramesVertical, true, true);
    _animationRegimes->HideToggle(ToggleType::FramesHorizontal, true, true);
}

void PreparerAnimationQuiz::Prepare()
{
    _animationRegimes->StopAnimation();
    _animationRegimes->HideToggle(ToggleType::Draw, true, true);
    _animationRegimes->HideToggle(ToggleType::Description, true, true);
    _animationRegimes->HideToggle(ToggleType::Test, true, false);
    _animationRegimes->HidePlayer();
}

void PreparerAnimationQuiz::Unprepare()
{
    // Runs in full whichever preparation came before, so it also enables keys that a single
    // question never disabled.
    _playback->EnableKeys(true);
    _animationRegimes->ShowAll();
    _skipButtons->setVisible(false);
}

} // namespace movra::exercises
