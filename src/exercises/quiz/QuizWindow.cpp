/*
 * Reports the chosen kind of quiz and closes; `Close` itself reports `None` if nothing was chosen.
 */
#include "exercises/quiz/QuizWindow.h"

namespace movra::exercises {

void QuizWindow::Start()
{
    WindowBase::Start();
    connect(_single, &ui::Button::Clicked, this, [this] { Choose(QuizType::Single); });
    connect(_multiplayer, &ui::Button::Clicked, this, [this] { Choose(QuizType::Online); });
}

void QuizWindow::Close()
{
    if (!_quizChosen)
        emit OnQuizChoose(QuizType::None);
    WindowBase::Close();
}

void QuizWindow::Choose(QuizType type)
{
    // Further clicks while the window closes must not report a second choice.
    if (IsClosing())
        return;
    // Set before `Close`, which would otherwise report `None` after the real choice.
    _quizChosen = true;
    emit OnQuizChoose(type);
    Close();
}

QuizWindow* CreateQuizWindow(ui::WindowFactory& factory)
{
    return factory.Create<QuizWindow>({"exercises/quiz/QuizWindow.qml"});
}

} // namespace movra::exercises
