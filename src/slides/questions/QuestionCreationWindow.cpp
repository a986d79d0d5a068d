/*
 * Edits a question in a row per answer and announces the result to the process. Init fills the
 * controls from the window's data, each change runs Validate, which decides whether saving is
 * possible, and SaveData copies the controls back before it emits. Rows are always numbered from 1
 * without gaps.
 */
#include "slides/questions/QuestionCreationWindow.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Ownership.h"

namespace movra::slides {

QuestionCreationEvents& QuestionCreationWindow::Events()
{
    static QuestionCreationEvents events;
    return events;
}

void QuestionCreationWindow::Awake()
{
    for (const ui::Toggle* type : {_selectOne, _trueFalse}) {
        // A toggle that goes off is ignored, so the rows are rebuilt only for the type that is
        // switched on.
        connect(type, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
            if (isOn)
                CreateRows();
        });
    }
    connect(_question, &ui::InputField::ValueChanged, this, &QuestionCreationWindow::Validate);
    connect(_addAnswer, &ui::Button::Clicked, this, [this] { TryAddAnswerOption({}); });
    connect(_save, &ui::Button::Clicked, this, &QuestionCreationWindow::SaveAndClose);
    connect(_remove, &ui::Button::Clicked, this, &QuestionCreationWindow::DeleteQuestion);
}

void QuestionCreationWindow::Init()
{
    _question->SetTextWithoutNotify(Data()->Question);
    (Data()->Type == QuestionType::TrueFalse ? _trueFalse : _selectOne)->SetIsOnWithoutNotify(true);
    CreateRows();
    _question->Select();
}

void QuestionCreationWindow::CreateRows()
{
    // Removing from the back spares the remaining rows a change of number.
    while (!_rows.empty())
        DeleteRow(_rows.back());
    if (_trueFalse->IsOn()) {
        for (const int word : {TextId::True, TextId::False})
            TryAddAnswerOption(core::TextFieldData::GetText(word))->Enable(false);
        return;
    }
    // The options come from the stored data, so text typed since then does not survive a change of
    // type.
    for (const QString& option : Data()->AnswerOptions)
        TryAddAnswerOption(option);
    // DEFAULT_ANSWERS_COUNT must not exceed ANSWERS_MAX: a refused row would never raise the
    // count, and the loop would not end.
    while (std::ssize(_rows) < DEFAULT_ANSWERS_COUNT)
        TryAddAnswerOption({});
}

AnswerCreation* QuestionCreationWindow::TryAddAnswerOption(const QString& text)
{
    const int number = static_cast<int>(_rows.size()) + 1;
    if (number > ANSWERS_MAX)
        return nullptr;
    auto* row = static_cast<AnswerCreation*>(Instantiate("slides/questions/AnswerRow.qml", _answersContent));
    // An empty row must not count as right just because no right answer is stored yet. Only rows
    // beyond the default count can be deleted, so the list never shrinks below it by hand.
    row->Init(text, number, &_marks, !text.isEmpty() && text == Data()->CorrectAnswer, number > DEFAULT_ANSWERS_COUNT);
    connect(row, &AnswerCreation::OnDeleteClick, this, [this, row] { DeleteRow(row); });
    connect(row, &AnswerCreation::OnAnswerChange, this, &QuestionCreationWindow::Validate);
    connect(row, &AnswerCreation::OnMarkChange, this, &QuestionCreationWindow::Validate);
    _rows.push_back(row);
    Validate();
    return row;
}

void QuestionCreationWindow::DeleteRow(AnswerCreation* row)
{
    // The row leaves the list first, so that neither the renumbering nor Validate meets it again.
    std::erase(_rows, row);
    row->setVisible(false);
    Destroy(row);
    for (int number = 1; AnswerCreation * remaining : _rows)
        remaining->UpdateId(number++);
    Validate();
}

void QuestionCreationWindow::Validate()
{
    QStringList answers = AnswerTexts();
    _addAnswer->setVisible(_selectOne->IsOn() && answers.size() < ANSWERS_MAX);
    // Answers must be filled in and distinct, as the right one is stored by its text: with "4" and
    // "4" one duplicate is removed and saving is off. removeDuplicates shortens the list, so the
    // size is read before it.
    _save->SetInteractable(!_question->Text().isEmpty() && !answers.contains(QString())
                           && answers.removeDuplicates() == 0 && MarkedRow());
}

QStringList QuestionCreationWindow::AnswerTexts() const
{
    QStringList texts;
    for (const AnswerCreation* row : _rows)
        texts.append(row->Text());
    return texts;
}

const AnswerCreation* QuestionCreationWindow::MarkedRow() const
{
    const auto marked = std::ranges::find_if(_rows, &AnswerCreation::IsCorrect);
    return marked == _rows.end() ? nullptr : *marked;
}

void QuestionCreationWindow::SaveData()
{
    Data()->Question = _question->Text();
    Data()->AnswerOptions = AnswerTexts();
    // Validate demands a marked row for saving, but DeleteQuestion gets here without that check.
    if (const AnswerCreation* marked = MarkedRow())
        Data()->CorrectAnswer = marked->Text();
    Data()->Type = _trueFalse->IsOn() ? QuestionType::TrueFalse : QuestionType::SelectOne;
    emit Events().OnDataChange(*Data());
}

void QuestionCreationWindow::SaveAndClose()
{
    // A second click while the window closes would announce the question again.
    if (IsClosing())
        return;
    SaveData();
    Close();
}

void QuestionCreationWindow::DeleteQuestion()
{
    // Removal has no signal of its own: it goes out through OnDataChange, where
    // QuestionCreation::Store takes an empty question text to mean none.
    UpdateData(QuestionData());
    SaveAndClose();
}

QuestionCreationWindow* CreateQuestionCreationWindow(ui::WindowFactory& factory, const QuestionData& question)
{
    // The window edits a copy, so closing it without saving leaves the caller's question as it
    // was.
    return factory.Create<QuestionCreationWindow>({"slides/questions/QuestionCreationTemplate.qml"},
                                                  std::make_shared<QuestionData>(question));
}

} // namespace movra::slides
