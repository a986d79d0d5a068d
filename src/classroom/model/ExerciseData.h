#pragma once

#include "scene/widgets/ExerciseViewData.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace movra::classroom {

using scene::ExerciseType;

/// One question of a classroom quiz. Questions are compared by identity.
struct ExerciseData
{
    ExerciseType type = ExerciseType::None;
    QString questionText{};
    std::map<int, QString> answerOptions{};
    /// The keys of the options in the order in which they are shown.
    std::vector<int> shuffledAnswerOptions{};
    /// The keys of the correct options; empty when the course's answer is none of them.
    std::vector<int> correctAnswers{};

    void ShuffleOptions();
    QStringList CorrectAnswersString() const;
    bool IsAnswerCorrect(const QString& text) const;

    /// -1 when no option is correct.
    int FirstCorrectKey() const;
    /// Empty when no option is correct.
    QString FirstCorrectText() const;
};

using ExercisePtr = std::shared_ptr<const ExerciseData>;

/// One student's answer to one question.
struct AnsweredQuestion
{
    ExercisePtr Question;
    /// The key of the chosen option, as the device sent it.
    int AnswerId = 0;
    int SecondsSpent = 0;

    bool IsAnswerCorrect() const;
};

} // namespace movra::classroom
