/*
 * Keeps what an answer button shows and reports clicks by option id. Text, number, colour and mark
 * are set separately, and each setter emits Changed so that bindings follow. The click handler
 * reads the id when it fires, so a later Init takes effect without a new connection.
 */
#include "exercises/quiz/AnswerOption.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/quiz/ItemJumpAnimation.h"

namespace movra::exercises {

const QList<QColor>& AnswerOption::Palette()
{
    static const QList<QColor> colors{QColor(0x2563EB), QColor(0xD97706), QColor(0x7C3AED), QColor(0x0891B2),
                                      QColor(0xDB2777), QColor(0x475569), QColor(0x92400E), QColor(0x1E3A8A)};
    return colors;
}

void AnswerOption::Init(const QString& answer, int id)
{
    _answerOptionId = id;
    _answer = answer;
    if (_answer == "true")
        _answer = core::TextFieldData::GetText(TextId::True);
    if (_answer == "false")
        _answer = core::TextFieldData::GetText(TextId::False);
    emit Changed();
}

void AnswerOption::SetColor(const QColor& color)
{
    _numberColor = color;
    emit Changed();
}

void AnswerOption::PlayRevealAnswer(bool isCorrectAnswer)
{
    _mark = isCorrectAnswer ? Correct : Incorrect;
    emit Changed();
    // Needs an ItemJumpAnimation among its children, as findChild returns null without one.
    if (isCorrectAnswer)
        findChild<ItemJumpAnimation*>()->Play();
}

void AnswerOption::SetOrderNumber(int orderNumber, bool autoColor)
{
    _orderNumber = orderNumber;
    // Numbers start at 1, so number 3 takes the colour at index 2. Beyond the list it is blue.
    if (autoColor)
        _numberColor = _idColors.value(orderNumber - 1, Qt::blue);
    emit Changed();
}

void AnswerOption::Start()
{
    connect(this, &Button::Clicked, this, [this] { emit OnClick(_answerOptionId); });
}

} // namespace movra::exercises
