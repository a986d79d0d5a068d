#pragma once

#include "exercises/quiz/AnswerOption.h"
#include "exercises/quiz/Header.h"
#include "exercises/quiz/QuizQuestion.h"
#include "exercises/trials/TrialRecords.h"
#include "platform/runtime/CallbackList.h"

#include <QPointer>

namespace movra::scene {
class ModeStarter;
}

namespace movra::exercises {

/// The process-wide events of the local quiz.
class QuizEvents : public QObject
{
    Q_OBJECT

signals:
    void OnBegin(const movra::exercises::QuizQuestions& questions);
    void OnNextQuestion(const movra::exercises::QuizQuestion& question);
    /// The first click on a question; one of the next two follows.
    void OnAnyUserAnswer(const movra::exercises::TrialInfo& info, const movra::exercises::TrialAnswer& answer);
    void OnCorrectAnswer(const movra::exercises::QuizQuestion& question);
    void OnWrongAnswer(const movra::exercises::QuizQuestion& question);
    /// The last question is done; one of the next two follows.
    void OnEnd();
    void OnSingleQuestionEnd();
    void OnMultiQuestionEnd();
    void OnAbort();
};

/// Asks multiple-choice questions on this device, and keeps no score. The header stays its caller's. Its look is
/// `QuizPanel`.
class QuizTest : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QQuickItem* answersContent MEMBER _answersContent)
    Q_PROPERTY(movra::ui::Button* skipLeft MEMBER _skipLeft)
    Q_PROPERTY(movra::ui::Button* skipRight MEMBER _skipRight)
    Q_PROPERTY(int skipTextId MEMBER _skipTextId NOTIFY Changed)

public:
    static constexpr double ANSWER_SHOWED_SECONDS = 5;

    static QuizEvents& Events();

    QuizTest();
    void Inject(scene::ModeStarter& modeStarter) { _modeStarter = &modeStarter; }

    /// Aborts a running quiz first.
    void Begin(const QuizQuestion& question, Header* header);
    /// Asks the last question of the list first. A running quiz is replaced without an event.
    void Begin(const QuizQuestions& questions, Header* header);
    void Abort();
    /// Shows the next question, or ends the quiz.
    void Iterate();
    void Skip() { Iterate(); }

    bool IsRunning() const { return _begun; }
    /// The header of the running quiz; during the end and abort events, that of the quiz just over.
    Header* CurrentHeader() const { return _header; }

signals:
    void OnSingleQuestionBegin();
    void OnMultiQuestionBegin();
    /// A quiz was cleared, at its end or at an abort.
    void OnComplete();

protected:
    void Awake() override;

private:
    void Open(const QuizQuestions& questions, Header* header, bool singleMode);
    void MakeOptions();
    void AnswerOptionClick(int answerId);
    void RevealAnswer();
    void ClearQuestion();
    void Clear();
    void Finish();

    scene::ModeStarter* _modeStarter = nullptr;
    QQuickItem* _answersContent = nullptr;
    ui::Button* _skipLeft = nullptr;
    ui::Button* _skipRight = nullptr;
    int _skipTextId;

    bool _begun = false;
    bool _singleMode = false;
    bool _answerRecived = false;
    QuizQuestions _questionsToAsk;
    QuizQuestion _currentQuestion;
    std::vector<AnswerOption*> _options;
    QPointer<Header> _header;
    Registration _revealEnd;
};

} // namespace movra::exercises
