#pragma once

#include "classroom/model/QuizOnlineData.h"
#include "classroom/model/Results.h"
#include "classroom/protocol/Messages.h"

// What the devices are told of a quiz and its results.
namespace movra::classroom {

QuizDataMessage MakeQuizDataMessage(const QuizOnlineData& quiz);

/// The colours follow the position in which an option is shown, and repeat when they run out.
QuizQuestionMessage MakeQuestionMessage(const QuizOnlineData& quiz, const ExercisePtr& question,
                                        const QList<QColor>& colors);

/// Unlike every other score, this one counts the questions that were never asked as wrong.
QuizResultsMessage MakeStudentResultsMessage(const QuizOnlineData& quiz, const ParticipatedStudent& participant);

QuizQuestionResultsMessage MakeQuestionResultsMessage(const Results& results);
QuizTotalStudentResultsMessage MakeTotalResultsMessage(const Results& results);

} // namespace movra::classroom
