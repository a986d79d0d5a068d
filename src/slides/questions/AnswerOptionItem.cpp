/*
 * Sends the answer along with a click and takes its colours from the palette of the quiz.
 */
#include "slides/questions/AnswerOptionItem.h"

#include "exercises/quiz/AnswerOption.h"

namespace movra::slides {

AnswerOptionItem::AnswerOptionItem() : _colors(exercises::AnswerOption::Palette())
{
    // The answer is read at the click, so the latest Init counts.
    connect(this, &Button::Clicked, this, [this] { emit OnClick(_answer); });
}

void AnswerOptionItem::Init(const QString& answer, int number)
{
    _answer = answer;
    _number = number;
    emit Changed();
}

} // namespace movra::slides
