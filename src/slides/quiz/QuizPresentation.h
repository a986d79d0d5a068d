#pragma once

#include "exercises/quiz/QuizTest.h"
#include "slides/questions/QuestionCreation.h"
#include "ui/controls/Toggle.h"

namespace movra::scene {
class SelectionController;
}

namespace movra::slides {

/// Runs the local quiz in the slides mode: the question of each slide that is played, or a list of questions. A quiz
/// starts with nothing selected.
class QuizPresentation : public OfPresentation<Component>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(OfPresentation<Component>)
    Q_PROPERTY(QQuickItem* headerContent MEMBER _headerContent)
    Q_PROPERTY(movra::slides::QuestionCreation* questionCreation MEMBER _questionCreation)
    Q_PROPERTY(movra::exercises::QuizTest* quizTest MEMBER _quizTest)

public:
    void Inject(scene::SelectionController& selection) { _selection = &selection; }

    /// The last of the list is asked first.
    void Begin(const exercises::QuizQuestions& questions);
    /// While editing, this only shows the question.
    void Begin(const QuestionData& question);

private:
    void PresentationOpened() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const Slide& slide);
    exercises::Header* CreateHeader();
    void DestroyHeader();

    scene::SelectionController* _selection = nullptr;
    QQuickItem* _headerContent = nullptr;
    QuestionCreation* _questionCreation = nullptr;
    exercises::QuizTest* _quizTest = nullptr;
    QPointer<exercises::Header> _header;
};

/// Starts a quiz of all the slides' questions, in the order of the slides, when its toggle is switched on.
class PresentationQuizToggle : public OfPresentation<Component>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::slides::QuizPresentation* quiz MEMBER _quiz)

    void PresentationOpened() override;
    void Begin();

    ui::Toggle* _toggle = nullptr;
    QuizPresentation* _quiz = nullptr;
};

} // namespace movra::slides
