/*
 * Turns the course's question records into exercises for the online quiz, in reverse order.
 * GetQuestions filters out what cannot be asked before each record is converted, so the conversion
 * relies on a known type.
 */
#include "classroom/flow/QuestionConversion.h"

#include "content/records/InteractiveAnimationsData.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"

namespace movra::classroom {

namespace {

const QHash<QString, ExerciseType> QUESTION_TO_EXERCISE_TYPE = {
    {"bool", ExerciseType::TrueFalse},
    {"answer", ExerciseType::ShortAnswerQuestion},
    {"question", ExerciseType::Test},
};

ExerciseData ConvertQuestionToExercise(const content::QuestionData& question)
{
    using core::TextFieldData;
    ExerciseData exercise{QUESTION_TO_EXERCISE_TYPE[question.type], question.question};
    // A short answer is asked with the course's options, as the local quiz asks it: alone on its card, the answer
    // would be given away.
    if (exercise.type != ExerciseType::ShortAnswerQuestion
        && (question.answer == "true" || question.answer == "false")) {
        // Chosen by the answer's text, so a "question" record answered "true" gets these two
        // options as well. The ids are fixed: 0 is true, 1 is false.
        exercise.answerOptions = {{0, TextFieldData::GetText(TextId::True)},
                                  {1, TextFieldData::GetText(TextId::False)}};
        exercise.correctAnswers = {question.answer == "true" ? 0 : 1};
    } else {
        // Options are numbered from 0 in their order: three get 0, 1 and 2, and an AnswerId of 2
        // marks the third. A negative AnswerId sets no correct answer.
        for (int key = 0; const QString& option : question.options)
            exercise.answerOptions[key++] = option;
        if (question.AnswerId() >= 0)
            exercise.correctAnswers = {question.AnswerId()};
    }
    exercise.ShuffleOptions();
    return exercise;
}

} // namespace

std::vector<ExercisePtr> GetQuestions(const std::vector<content::QuestionData>& questions)
{
    std::vector<ExercisePtr> exercises;
    for (auto question = questions.rbegin(); question != questions.rend(); ++question) {
        // A short answer without options would have nothing to show, so it is left out.
        const bool isAskable = question->type != "answer" || !question->options.isEmpty();
        if (QUESTION_TO_EXERCISE_TYPE.contains(question->type) && isAskable)
            exercises.push_back(std::make_shared<ExerciseData>(ConvertQuestionToExercise(*question)));
    }
    return exercises;
}

} // namespace movra::classroom
