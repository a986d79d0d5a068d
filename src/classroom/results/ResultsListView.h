/*
 * Declares the detailed results view, where two toggles and a remembered flag decide which of
 * three tabs is seen. `Init` must run before a row is chosen or an answer revealed, because both
 * look the row up in the stored results. `Clear` lets go of those results and makes the view ready
 * for another quiz.
 */
#pragma once

#include "classroom/model/Results.h"
#include "exercises/quiz/ChartGraph.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"

namespace movra::classroom {

/// The results in full, on three tabs: every student, every question, and one student's answers.
class ResultsListView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultsListViewBase)
    Q_PROPERTY(movra::ui::Toggle* show MEMBER _show)
    Q_PROPERTY(movra::ui::Button* hide MEMBER _hide)
    Q_PROPERTY(movra::ui::Toggle* showStudents MEMBER _showStudents)
    Q_PROPERTY(movra::ui::Toggle* showQuestions MEMBER _showQuestions)
    Q_PROPERTY(movra::exercises::ChartGraph* studentsGraph MEMBER _studentsGraph)
    Q_PROPERTY(movra::exercises::ChartGraph* questionsGraph MEMBER _questionsGraph)
    Q_PROPERTY(Tab tab MEMBER _tab NOTIFY Changed)
    Q_PROPERTY(QVariantMap answersHeader MEMBER _answersHeader NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* students MEMBER _students CONSTANT)
    Q_PROPERTY(movra::ui::RecordListModel* questions MEMBER _questions CONSTANT)
    Q_PROPERTY(movra::ui::RecordListModel* answers MEMBER _answers CONSTANT)

public:
    // `AnswersTab` has no toggle: it is reached by choosing a student or from the podium.
    enum Tab { StudentsTab, QuestionsTab, AnswersTab };
    Q_ENUM(Tab)

    /// The results must be sorted.
    void Init(const ResultsPtr& results);
    // Goes through the toggle rather than `setVisible`, so the button and the view cannot
    // disagree, and opening also picks a tab.
    void Show(bool value) { _show->SetIsOn(value); }
    void OpenStudentInfo(const ParticipantPtr& participant);
    /// Shows a student's answers instead, when those were open last.
    void ShowStudents();
    void ShowQuestions();
    void ShowAnswers(const ParticipantPtr& participant);
    void Clear();

    // The row counts from 0 in the order `Init` listed the students.
    Q_INVOKABLE void ChooseStudent(int row);
    // Returns to the list of students and forgets that answers were open.
    Q_INVOKABLE void CloseAnswers();
    // Writes the first correct text into that question's row.
    Q_INVOKABLE void ShowAnswer(int questionRow);

protected:
    void Awake() override;

private:
    // Reads only the students toggle; when that is off, the questions are shown.
    void ShowChosenTab();
    void SetTab(Tab tab);

    ui::Toggle* _show = nullptr;
    ui::Button* _hide = nullptr;
    ui::Toggle* _showStudents = nullptr;
    ui::Toggle* _showQuestions = nullptr;
    exercises::ChartGraph* _studentsGraph = nullptr;
    exercises::ChartGraph* _questionsGraph = nullptr;

    Tab _tab = StudentsTab;
    QVariantMap _answersHeader;
    ui::RecordListModel* _students = new ui::RecordListModel(this);
    ui::RecordListModel* _questions = new ui::RecordListModel(this);
    ui::RecordListModel* _answers = new ui::RecordListModel(this);
    // Survives a visit to the questions tab, so returning to the students reopens the same
    // answers.
    bool _answersOppenedLast = false;
    // Shared, and kept until `Clear` for the lookups by row.
    ResultsPtr _results;
};

} // namespace movra::classroom
