#pragma once

#include <QStringList>

#include <vector>

namespace movra::content {
struct QuestionData;
}

namespace movra::exercises {

/// A question of the local quiz. An option's id is its index in `AnswerOptions`.
struct QuizQuestion
{
    enum class QuestionType { SingleAnswer };

    QuizQuestion() = default;
    QuizQuestion(QString question, QStringList answerOptions, QString correctAnswer);
    explicit QuizQuestion(const content::QuestionData& question);

    /// The first option that equals `CorrectAnswer`. When none does, that is logged and option 0 counts as correct.
    int AnswerId() const;
    /// True for `AnswerId`, and for any further option with the correct text.
    bool IsCorrect(int optionId) const;

    QString Question;
    QStringList AnswerOptions;
    QString CorrectAnswer;
    QuestionType Type = QuestionType::SingleAnswer;
};

using QuizQuestions = std::vector<QuizQuestion>;

} // namespace movra::exercises
