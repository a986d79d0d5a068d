/*
 * Keeps the header of the local quiz and offers Begin and Abort to callers that run a whole list,
 * while single questions start from inside, through the signals of the frame list. The online quiz
 * is only listened to here, not started.
 */
#pragma once

#include "exercises/quiz/OnlineQuiz.h"
#include "exercises/quiz/QuizTest.h"
#include "platform/runtime/Task.h"
#include "study/frames/AnimationListController.h"
#include "study/frames/AnimationsListsMediator.h"

namespace movra::study {
class AnimationPlaybackController;
}

namespace movra::exercises {

/// Runs the local quiz in the animations mode: one question when its item in the frame list is switched on, or a list.
class QuizAnimation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(QQuickItem* headerContent MEMBER _headerContent)
    Q_PROPERTY(movra::study::AnimationListController* animationListController MEMBER _animationListController)
    Q_PROPERTY(movra::study::AnimationsListsMediator* listsMediator MEMBER _listsMediator)
    Q_PROPERTY(movra::exercises::QuizTest* quizTest MEMBER _quizTest)
    Q_PROPERTY(movra::exercises::OnlineQuiz* quizOnline MEMBER _quizOnline)

public:
    void Inject(study::AnimationPlaybackController& playback) { _animationPlaybackController = &playback; }

    // CreateHeader runs before the quiz is told to begin, so `_header` is already the new one if
    // this ends a quiz that is still running. The completion handler relies on that to leave the
    // new header alone.
    void Begin(const QuizQuestions& questions) { _quizTest->Begin(questions, CreateHeader()); }
    void Abort() { _quizTest->Abort(); }

protected:
    void Awake() override;

private:
    void QuestionToggled(const study::InteractiveQuestionView* item, bool isOn);
    void AnimationToggled(const study::InteractiveAnimationView* item, bool isOn);
    // Takes the id by value, because the coroutine resumes after its caller has returned.
    Task<> ShowFrameEnd(int frameId);
    Header* CreateHeader();
    void DestroyHeader();

    study::AnimationPlaybackController* _animationPlaybackController = nullptr;
    QQuickItem* _headerContent = nullptr;
    study::AnimationListController* _animationListController = nullptr;
    study::AnimationsListsMediator* _listsMediator = nullptr;
    QuizTest* _quizTest = nullptr;
    OnlineQuiz* _quizOnline = nullptr;
    // Becomes null by itself when the header is destroyed from elsewhere, so it never dangles.
    QPointer<Header> _header;
};

} // namespace movra::exercises
