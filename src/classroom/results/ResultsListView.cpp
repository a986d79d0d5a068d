/*
 * Fills the lists of students and questions once from the results and switches between three tabs.
 * The toggles choose between students and questions; one student's answers open under the students
 * toggle and stay there until they are closed. Charts are drawn from the rows when their tab is
 * first shown, so `Init` must come before that, and `Clear` before the next results.
 */
#include "classroom/results/ResultsListView.h"

#include "classroom/results/ResultsLeaderView.h"

namespace movra::classroom {

namespace {

/// Draws a column for each row, the first time only.
void DrawOnce(exercises::ChartGraph& chart, const ui::RecordListModel& rows, const QString& percentField)
{
    // Tabs are shown again and again; without this check each visit would add the same columns
    // once more.
    if (chart.Columns()->Count() > 0)
        return;
    // The chart takes fractions: a row with 75 becomes a column of 0.75.
    for (const QVariantMap& row : rows.Records())
        chart.AddColumn(row[percentField].toDouble() / 100);
}

} // namespace

void ResultsListView::Awake()
{
    connect(_hide, &ui::Button::Clicked, this, [this] { Show(false); });
    // The toggle holds the visibility, so `Show` only switches it and the view follows from here.
    connect(_show, &ui::Toggle::ValueChanged, this, &QQuickItem::setVisible);
    for (const ui::Toggle* toggle : {_show, _showStudents, _showQuestions}) {
        connect(toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
            // Changing tabs turns one toggle off and another on; acting on the second alone avoids
            // choosing a tab twice.
            if (isOn)
                ShowChosenTab();
        });
    }
}

void ResultsListView::Init(const ResultsPtr& results)
{
    _results = results;
    QList<QVariantMap> students;
    for (const auto& participant : results->ParticipatedStudents())
        students.append(ParticipantRecord(*participant));
    _students->SetRecords(students);

    QList<QVariantMap> questions;
    for (const auto& question : results->AskedQuestions())
        questions.append(
            {{"question", question->questionText}, {"percent", results->GetQuestionCorrectAnswersPercent(question)}});
    _questions->SetRecords(questions);
}

void ResultsListView::OpenStudentInfo(const ParticipantPtr& participant)
{
    // Switching these toggles may itself choose a tab, so `ShowAnswers` comes last and settles on
    // this student.
    _showStudents->SetIsOn(true);
    Show(true);
    ShowAnswers(participant);
}

void ResultsListView::ShowStudents()
{
    SetTab(_answersOppenedLast ? AnswersTab : StudentsTab);
    // Drawn even while the answers cover the list, so the chart is there when they are closed.
    DrawOnce(*_studentsGraph, *_students, "score");
}

void ResultsListView::ShowQuestions()
{
    SetTab(QuestionsTab);
    DrawOnce(*_questionsGraph, *_questions, "percent");
}

void ResultsListView::ShowAnswers(const ParticipantPtr& participant)
{
    QList<QVariantMap> answers;
    for (const auto& answer : participant->AnsweredQuestions())
        answers.append({{"question", answer.Question->questionText}, {"correct", answer.IsAnswerCorrect()}});
    _answers->SetRecords({}); // back to the top of the list
    _answers->SetRecords(answers);
    // The header has no signal of its own here: the `Changed` from `SetTab` below announces it, so
    // it must be set first.
    _answersHeader = ParticipantRecord(*participant);
    _answersOppenedLast = true;
    SetTab(AnswersTab);
}

void ResultsListView::Clear()
{
    for (ui::RecordListModel* rows : {_students, _questions, _answers})
        rows->SetRecords({});
    // An empty chart is what lets `DrawOnce` draw the next results.
    _studentsGraph->Clear();
    _questionsGraph->Clear();
    _answersOppenedLast = false;
    _results.reset();
}

void ResultsListView::ChooseStudent(int row)
{
    // Rows were added in the order of the participants, so a row number is also an index there.
    // Sorting the results after `Init` would open the wrong student.
    ShowAnswers(_results->ParticipatedStudents().at(row));
}

void ResultsListView::CloseAnswers()
{
    // Cleared first, or `ShowStudents` would lead straight back to the answers.
    _answersOppenedLast = false;
    ShowStudents();
}

void ResultsListView::ShowAnswer(int questionRow)
{
    // The answer is added to the row only on request; until then the row holds just the question
    // and its percentage.
    _questions->SetField(questionRow, "answer", _results->AskedQuestions().at(questionRow)->FirstCorrectText());
}

void ResultsListView::ShowChosenTab()
{
    if (_showStudents->IsOn())
        ShowStudents();
    else
        ShowQuestions();
}

void ResultsListView::SetTab(Tab tab)
{
    _tab = tab;
    emit Changed();
}

} // namespace movra::classroom
