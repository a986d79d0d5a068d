/*
 * Holds a question and finds its right option by text.
 */
#include "exercises/quiz/QuizQuestion.h"

#include "content/records/InteractiveAnimationsData.h"
#include "core/log/Log.h"

namespace movra::exercises {

QuizQuestion::QuizQuestion(QString question, QStringList answerOptions, QString correctAnswer)
    : Question(std::move(question)), AnswerOptions(std::move(answerOptions)), CorrectAnswer(std::move(correctAnswer))
{}

QuizQuestion::QuizQuestion(const content::QuestionData& question)
    : QuizQuestion(question.question, question.options, question.answer)
{}

int QuizQuestion::AnswerId() const
{
    const auto id = AnswerOptions.indexOf(CorrectAnswer);
    if (id >= 0)
        return static_cast<int>(id);
    core::Log::PrintError("Wrong question answer");
    return 0;
}

bool QuizQuestion::IsCorrect(int optionId) const
{
    // Equal texts are equally right: with options a, b, a and the answer a, both 0 and 2 pass. If
    // no option matches, AnswerId falls back to 0, so the first one passes. The id must be a valid
    // index.
    return AnswerOptions[optionId] == CorrectAnswer || optionId == AnswerId();
}

} // namespace movra::exercises
