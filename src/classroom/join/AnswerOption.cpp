/*
 * Keeps one option's state and announces its changes; activating it marks it chosen before
 * OnChoice reports its id.
 */
#include "classroom/join/AnswerOption.h"

namespace movra::classroom {

void AnswerOption::SetText(int id, const QString& text)
{
    _id = id;
    _text = text;
    emit Changed();
}

void AnswerOption::Reveal(bool isCorrect)
{
    _correct = isCorrect;
    _revealed = true;
    emit Changed();
}

void AnswerOption::Activate()
{
    _chosen = true;
    emit Changed();
    emit OnChoice(_id);
}

} // namespace movra::classroom
