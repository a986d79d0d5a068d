/*
 * Translates the quiz and its results into the messages that the devices receive. The functions
 * only read their arguments and send nothing; StudentConnector calls them and picks the receivers.
 */
#include "classroom/messaging/QuizMessages.h"

#include <algorithm>

namespace movra::classroom {

QuizDataMessage MakeQuizDataMessage(const QuizOnlineData& quiz)
{
    QuizDataMessage message;
    // Texts alone, without options or correct answers.
    for (const auto& question : quiz.Questions)
        message.Questions.push_back(question->questionText);
    return message;
}

QuizQuestionMessage MakeQuestionMessage(const QuizOnlineData& quiz, const ExercisePtr& question,
                                        const QList<QColor>& colors)
{
    const auto place = std::ranges::find(quiz.Questions, question);
    QuizQuestionMessage message{
        .QuestionText = question->questionText,
        .Index = place == quiz.Questions.end() ? 0 : static_cast<int>(place - quiz.Questions.begin()) + 1,
        .Total = static_cast<int>(quiz.Questions.size()),
        .TimerInSeconds = static_cast<float>(quiz.SecondsToAnswerQuestion),
    };
    // Goes in the shuffled order, while the key still tells which option it is.
    for (const int key : question->shuffledAnswerOptions) {
        const int position = static_cast<int>(message.AnswerOptions.size());
        AnswerOptionModel option{key, position + 1, question->answerOptions.at(key)};
        // With four colours, the fifth option has position 4 and takes colour 0 again. The list
        // must not be empty, since its size is the divisor.
        option.SetColor(colors[position % colors.size()]);
        message.AnswerOptions.push_back(option);
    }
    return message;
}

QuizResultsMessage MakeStudentResultsMessage(const QuizOnlineData& quiz, const ParticipatedStudent& participant)
{
    const auto total = static_cast<float>(quiz.Questions.size());
    // A percentage whose fraction is cut off below: 2 correct out of 3 gives 66. A quiz without
    // questions gives 0 instead of a division by zero.
    const float score = total == 0 ? 0 : static_cast<float>(participant.CorrectCount()) / total * 100;
    return {static_cast<int>(score), static_cast<float>(participant.GetTotalSecondsSpentOnAnswers())};
}

QuizQuestionResultsMessage MakeQuestionResultsMessage(const Results& results)
{
    QuizQuestionResultsMessage message;
    // Takes the questions from the results, not from the quiz.
    for (const auto& question : results.AskedQuestions())
        message.Questions.push_back({question->questionText, question->FirstCorrectText()});
    return message;
}

QuizTotalStudentResultsMessage MakeTotalResultsMessage(const Results& results)
{
    QuizTotalStudentResultsMessage message;
    for (const auto& participant : results.ParticipatedStudents()) {
        StudentTestResult result{participant->Student->Name(), static_cast<float>(participant->GetScore()),
                                 static_cast<float>(participant->GetTotalSecondsSpentOnAnswers())};
        // The keys are running numbers from 0 in the order of the answers: right, wrong, right
        // gives true at 0 and 2, and false at 1.
        for (int position = 0; const auto& answer : participant->AnsweredQuestions())
            result.CorrectAnswers[position++] = answer.IsAnswerCorrect();
        message.StudentTestResults.push_back(std::move(result));
    }
    return message;
}

} // namespace movra::classroom
