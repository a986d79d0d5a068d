/*
 * Switching the toggle on opens a window, and the choice made there either switches the toggle off
 * again or starts the local or the online quiz. Inject has to come before Start, which connects to
 * the scene loader.
 */
#pragma once

#include "exercises/animations/QuizAnimation.h"
#include "exercises/quiz/OnlineQuiz.h"
#include "exercises/quiz/QuizWindow.h"
#include "ui/controls/Toggle.h"

namespace movra::core {
class SceneLoader;
}

namespace movra::exercises {

/// The test toggle of the animations mode: asks which quiz to take and starts it. One serves both toolbars.
class AnimationQuizToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::exercises::QuizAnimation* quizSingle MEMBER _quizSingle)
    Q_PROPERTY(movra::exercises::OnlineQuiz* quizOnline MEMBER _quizOnline)
    Q_PROPERTY(movra::ui::Button* cancelQuiz MEMBER _cancelQuiz)

public:
    void Inject(ui::WindowFactory& windowFactory, core::SceneLoader& sceneLoader, scene::ModeStarter& modeStarter);

protected:
    void Start() override;

private:
    void OpenChoice();
    void QuizChosen(QuizWindow::QuizType type);
    // Const covers only this component: the course's own list is reordered, and the caller gets a
    // copy. Empty without a loaded course.
    QuizQuestions SortQuestions() const;
    void AskToCancel();

    ui::WindowFactory* _windowFactory = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    scene::ModeStarter* _modeStarter = nullptr;
    ui::Toggle* _toggle = nullptr;
    QuizAnimation* _quizSingle = nullptr;
    OnlineQuiz* _quizOnline = nullptr;
    ui::Button* _cancelQuiz = nullptr;
    // Reads as null once a choice is made or the window is destroyed, so closing the scene then
    // leaves it alone.
    QPointer<QuizWindow> _quizWindow;
};

} // namespace movra::exercises
