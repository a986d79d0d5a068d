/*
 * Works from option keys to their texts: `correctAnswers` holds keys into `answerOptions`, and the
 * text queries all go through `CorrectAnswersString`.
 */
#include "classroom/model/ExerciseData.h"

#include "ui/util/Random.h"

#include <algorithm>

namespace movra::classroom {

void ExerciseData::ShuffleOptions()
{
    std::vector<int> keys;
    for (const auto& [key, text] : answerOptions)
        keys.push_back(key);
    shuffledAnswerOptions = ui::Extensions::Shuffle(keys);
}

QStringList ExerciseData::CorrectAnswersString() const
{
    QStringList texts;
    for (const int key : correctAnswers)
        texts.append(answerOptions.at(key));
    return texts;
}

bool ExerciseData::IsAnswerCorrect(const QString& text) const
{
    // Compares texts, whereas `AnsweredQuestion::IsAnswerCorrect` compares keys.
    return CorrectAnswersString().contains(text);
}

int ExerciseData::FirstCorrectKey() const
{
    return correctAnswers.empty() ? -1 : correctAnswers.front();
}

QString ExerciseData::FirstCorrectText() const
{
    return CorrectAnswersString().value(0, "");
}

bool AnsweredQuestion::IsAnswerCorrect() const
{
    // `Question` must not be null. A question without correct keys makes every answer wrong.
    return std::ranges::count(Question->correctAnswers, AnswerId) > 0;
}

} // namespace movra::classroom
