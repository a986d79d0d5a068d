#pragma once

#include "ui/controls/Button.h"
#include "ui/windows/WindowFactory.h"

namespace movra::exercises {

/// Asks whether the quiz is taken on this device or with the class.
class QuizWindow : public ui::Window<>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizWindowBase)
    Q_PROPERTY(movra::ui::Button* single MEMBER _single)
    Q_PROPERTY(movra::ui::Button* multiplayer MEMBER _multiplayer)

public:
    enum class QuizType { None, Single, Online };

    void Close() override;

signals:
    /// `None` when the window closes without a choice.
    void OnQuizChoose(movra::exercises::QuizWindow::QuizType type);

protected:
    void OutsideClick() override { Close(); }
    void Start() override;

private:
    void Choose(QuizType type);

    ui::Button* _single = nullptr;
    ui::Button* _multiplayer = nullptr;
    bool _quizChosen = false;
};

/// Gives the open window when there is one.
QuizWindow* CreateQuizWindow(ui::WindowFactory& factory);

} // namespace movra::exercises
