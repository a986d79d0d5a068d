/*
 * Passes the events of a row's controls on as the row's own signals, so that its owner need not
 * know the controls. The number is only for display and is set again whenever rows are renumbered.
 */
#include "slides/questions/AnswerCreation.h"

#include "core/texts/TextFieldData.h"
#include "slides/questions/TextIds.h"

namespace movra::slides {

void AnswerCreation::Awake()
{
    connect(_deleteButton, &ui::Button::Clicked, this, &AnswerCreation::OnDeleteClick);
    connect(_input, &ui::InputField::ValueChanged, this, &AnswerCreation::OnAnswerChange);
    connect(_correctMark, &ui::Toggle::ValueChanged, this, &AnswerCreation::OnMarkChange);
}

void AnswerCreation::Init(const QString& text, int number, ui::ToggleGroup* group, bool isCorrect, bool canBeDeleted)
{
    // The values are set without notifying, so filling a row does not look like an edit by the
    // user.
    _input->SetTextWithoutNotify(text);
    _correctMark->SetGroup(group);
    _correctMark->SetIsOnWithoutNotify(isCorrect);
    _deleteButton->setVisible(canBeDeleted);
    UpdateId(number);
}

void AnswerCreation::UpdateId(int number)
{
    _number = number;
    // Both the number and the placeholder made from it are read again on this signal.
    emit Changed();
}

QString AnswerCreation::Placeholder() const
{
    return core::TextFieldData::GetText(TextId::SlideAnswer) + ' ' + QString::number(_number);
}

} // namespace movra::slides
