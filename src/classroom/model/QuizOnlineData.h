#pragma once

#include "classroom/model/ExerciseData.h"

namespace movra::classroom {

/// Button captions that a quiz may carry. The host leaves them empty.
struct QuizTranslation
{
    QString SkipButton;
    QString NextButton;
};

/// The questions and timings of one classroom quiz.
struct QuizOnlineData
{
    double CountDownSeconds = 0;
    double CorrectAnswerShowedSeconds = 0;
    /// 0 never runs out.
    double SecondsToAnswerQuestion = 0;
    QString NetworkLogin{};
    QString NetworkPassword{};
    /// In asking order.
    std::vector<ExercisePtr> Questions{};
    classroom::QuizTranslation QuizTranslation{};
};

using QuizDataPtr = std::shared_ptr<QuizOnlineData>;

} // namespace movra::classroom
