/*
 * Links the frame list to the quizzes. Switching on a question item shows the end of the animation
 * before it and begins that question under a fresh header; toggling an animation item removes the
 * header, and switching one on also aborts the quiz. Events of the quizzes, in turn, remove the
 * list's action button or move the list on to its next action.
 */
#include "exercises/animations/QuizAnimation.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"
#include "study/playback/AnimationPlaybackController.h"

namespace movra::exercises {

void QuizAnimation::Awake()
{
    connect(_animationListController, &study::AnimationListInfo::OnQuestionToggle, this,
            &QuizAnimation::QuestionToggled);
    connect(_animationListController, &study::AnimationListInfo::OnAnimationToggle, this,
            &QuizAnimation::AnimationToggled);
    connect(&QuizTest::Events(), &QuizEvents::OnBegin, _listsMediator,
            &study::AnimationsListsMediator::RemoveActionButton);
    connect(&QuizTest::Events(), &QuizEvents::OnSingleQuestionEnd, _listsMediator,
            &study::AnimationsListsMediator::ProceedToNextAction);
    connect(_quizOnline, &OnlineQuiz::OnBegin, _listsMediator, &study::AnimationsListsMediator::RemoveActionButton);
    connect(_quizTest, &QuizTest::OnComplete, this, [this] {
        // When a new question aborts the running quiz, the header here is already the new one's.
        if (_quizTest->CurrentHeader() == _header)
            DestroyHeader();
    });
}

void QuizAnimation::QuestionToggled(const study::InteractiveQuestionView* item, bool isOn)
{
    if (!isOn)
        return;
    // Without an animation before the question, the picture stays as it is.
    if (const auto* frame = _animationListController->GetPrevioustAnimation())
        Spawn(this, ShowFrameEnd(frame->FrameId()));
    _quizTest->Begin(QuizQuestion(*item->Data()), CreateHeader());
}

void QuizAnimation::AnimationToggled(const study::InteractiveAnimationView*, bool isOn)
{
    DestroyHeader();
    if (isOn)
        Abort();
}

Task<> QuizAnimation::ShowFrameEnd(int frameId)
{
    // Resumes after the caller has gone on to begin the quiz, so playback is stopped and moved
    // only then.
    co_await EndOfFrame();
    _animationPlaybackController->StopAnimation();
    _animationPlaybackController->SetAnimationFrameEnd(frameId);
}

Header* QuizAnimation::CreateHeader()
{
    DestroyHeader();
    _header = Header::Create(*_headerContent);
    return _header;
}

void QuizAnimation::DestroyHeader()
{
    // The pointer is cleared before the destruction, so nothing finds the old header through it
    // meanwhile.
    Destroy(std::exchange(_header, nullptr));
}

} // namespace movra::exercises
