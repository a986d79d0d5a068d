/*
 * Creates a quiz header from its template and updates its question text and number.
 */
#include "exercises/quiz/Header.h"

#include "platform/stage/Stage.h"
#include "platform/stage/TemplateLifeCycle.h"

namespace movra::exercises {

Header* Header::Create(QQuickItem& parent)
{
    Context& services = *TemplateLifeCycle::ServicesOf(parent);
    // The cast is unchecked, so the root of the template must be a Header.
    return static_cast<Header*>(Stage::Of(&parent)->Instantiate("exercises/quiz/QuizHeader.qml", &parent, services));
}

void Header::Init(int totalQuestions, bool countQuestions)
{
    _totalQuestions = totalQuestions;
    _countQuestions = countQuestions;
    emit Changed();
}

void Header::Iterate(const QString& question)
{
    // Starts from 0, so the first call shows question 1.
    ++_currentQuestion;
    _question = question;
    emit Changed();
}

} // namespace movra::exercises
