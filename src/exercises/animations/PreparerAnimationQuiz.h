/*
 * Sits between the two quizzes and the toolbars and is driven by quiz signals alone, with no
 * public call to prepare or restore. The quizzes, toolbars and skip buttons are set as QML
 * properties and the playback is injected. They are used without a null check, so all of them must
 * be set first.
 */
#pragma once

#include "exercises/quiz/OnlineQuiz.h"
#include "exercises/quiz/QuizTest.h"
#include "scene/toolbars/RegimesAnimations.h"

namespace movra::study {
class AnimationPlaybackController;
}

namespace movra::exercises {

/// Stops the playback and clears the animations mode's controls away for a local or classroom quiz, and brings them
/// back.
class PreparerAnimationQuiz : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::scene::RegimesAnimations* animationRegimes MEMBER _animationRegimes)
    Q_PROPERTY(QQuickItem* skipButtons MEMBER _skipButtons)
    Q_PROPERTY(movra::exercises::QuizTest* quizTest MEMBER _quizTest)
    Q_PROPERTY(movra::exercises::OnlineQuiz* quizOnline MEMBER _quizOnline)

public:
    void Inject(study::AnimationPlaybackController& playback) { _playback = &playback; }

protected:
    void Start() override;

private:
    void PrepareSingleQuestion();
    void PrepareMultipleQuestions();
    void PrepareOnline();
    void Prepare();
    // The common end for a completed local quiz and for a completed or aborted online one.
    void Unprepare();

    study::AnimationPlaybackController* _playback = nullptr;
    scene::RegimesAnimations* _animationRegimes = nullptr;
    QQuickItem* _skipButtons = nullptr;
    QuizTest* _quizTest = nullptr;
    OnlineQuiz* _quizOnline = nullptr;
};

} // namespace movra::exercises
