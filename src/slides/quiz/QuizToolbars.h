#pragma once

#include "exercises/quiz/QuizTest.h"
#include "scene/toolbars/RegimesPresentation.h"
#include "slides/editor/OfPresentation.h"

namespace movra::slides {

/// Offers the test toggle only while some slide has a question.
class DisableQuizIfNoQuestions : public OfPresentation<Component>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::RegimesPresentation* presentationRegimes MEMBER _regimes)

    void PresentationOpened() override;
    void Update();

    scene::RegimesPresentation* _regimes = nullptr;
    std::optional<bool> _hasQuestions;
};

/// Clears the slides scene for a quiz of all its questions, and restores it afterwards.
class PreparerPresentationQuiz : public OfPresentation<Component>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::RegimesPresentation* presentationRegimes MEMBER _regimes)
    Q_PROPERTY(QQuickItem* skipButtons MEMBER _skipButtons)
    Q_PROPERTY(movra::exercises::QuizTest* quizTest MEMBER _quizTest)

public:
    void UnprepareMultipleQuestions();
    void UnprepareSingleQuestion();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PrepareMultipleQuestions();

    scene::RegimesPresentation* _regimes = nullptr;
    QQuickItem* _skipButtons = nullptr;
    bool _isPrepared = false;
    exercises::QuizTest* _quizTest = nullptr;
};

} // namespace movra::slides
