#pragma once

#include "classroom/model/QuizOnlineData.h"
#include "classroom/model/Results.h"
#include "classroom/test/AnswerOptionOnline.h"
#include "classroom/test/TimerView.h"
#include "exercises/quiz/Header.h"
#include "ui/lists/RecordListModel.h"

#include <deque>

namespace movra {
class World;
}

namespace movra::classroom {

class IStudentConnector;

/// Puts the questions to the class one by one, collects the answers, and shows the correct one after each.
class TestView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TestViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QQuickItem* headerContent MEMBER _headerContent)
    Q_PROPERTY(QQuickItem* answerOptionsContent MEMBER _answerOptionsContent)
    Q_PROPERTY(movra::classroom::TimerView* timerView MEMBER _timerView)
    Q_PROPERTY(movra::ui::Button* skipQuestion MEMBER _skipQuestion)
    Q_PROPERTY(movra::ui::Button* endTest MEMBER _endTest)
    /// Everyone who has answered the question, newest last, whether or not they are still connected.
    Q_PROPERTY(movra::ui::RecordListModel* answeredStudents MEMBER _answeredRows CONSTANT)
    Q_PROPERTY(int answeredStudentsCount READ AnsweredCount NOTIFY Changed)
    Q_PROPERTY(int totalStudentsCount MEMBER _totalStudents NOTIFY Changed)
    Q_PROPERTY(double studentsFill READ StudentsFill NOTIFY Changed)

public:
    /// One for each position; they repeat when a question has more options.
    static const QList<QColor>& AnswerColors() { return exercises::AnswerOption::Palette(); }

    void Inject(World& world) { _world = &world; }

    void Begin(const QuizDataPtr& data, IStudentConnector& studentConnector);
    void UpdateData(const QuizDataPtr& data);
    /// Ignored while a correct answer is shown already.
    void ShowCorrectAnswerAndIterate(bool chartRise);
    void Complete();
    void Abort();

    double CorrectAnswerShowedSeconds() const { return _correctAnswerShowedSeconds; }
    int AnsweredCount() const { return static_cast<int>(_answered.size()); }
    double StudentsFill() const { return _totalStudents == 0 ? 0 : double(AnsweredCount()) / _totalStudents; }

signals:
    void OnBegin(const movra::classroom::QuizDataPtr& data);
    void OnNewQuestionAsk(const movra::classroom::ExercisePtr& question);
    void OnCorrectAnswerShow();
    void OnComplete(const movra::classroom::ResultsPtr& results);
    void OnAbort();

protected:
    void Awake() override;
    void Tick() override;

private:
    void Iterate();
    void MakeOptions();
    void StudentAnswered(const StudentPtr& student, const AnsweredQuestion& answer);
    void StudentDisconnected(const StudentPtr& student);
    void UpdateCounts();
    void RaiseCharts();
    void Skip();
    void End();
    void SetShowingAnswer(bool showing);
    void DestroyOptions();
    void Clear();

    World* _world = nullptr;
    QQuickItem* _headerContent = nullptr;
    QQuickItem* _answerOptionsContent = nullptr;
    TimerView* _timerView = nullptr;
    ui::Button* _skipQuestion = nullptr;
    ui::Button* _endTest = nullptr;
    ui::RecordListModel* _answeredRows = new ui::RecordListModel(this);
    int _totalStudents = 0;

    double _correctAnswerShowedSeconds = 4;
    QuizDataPtr _quizData;
    IStudentConnector* _studentConnector = nullptr;
    std::deque<ExercisePtr> _queueOfQuestions;
    ExercisePtr _currentQuestion;
    ResultsPtr _results;
    /// The connected students who have answered the current question.
    std::vector<StudentPtr> _answered;
    exercises::Header* _header = nullptr;
    std::vector<AnswerOptionOnline*> _options;
    bool _showingAnswer = false;
    Registration _displayEnd;
};

} // namespace movra::classroom
