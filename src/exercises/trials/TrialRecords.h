#pragma once

#include <QString>

namespace movra::core {
struct CourseData;
}

namespace movra::exercises {

/// One answer of the learner, in an exercise or a quiz.
struct TrialAnswer
{
    /// The exercise's name, or the text of the quiz question.
    QString TrialName;
    QString CorrectAnswer;
    QString UserAnswer;
    bool IsSkip = false;

    bool IsCorrect() const { return CorrectAnswer == UserAnswer; }
};

/// Who answered, and on which course. The results recorder fills in the learner and the time.
struct TrialInfo
{
    QString Name;
    QString Group;
    QString TimeSpent;
    QString Category;
    QString Model;

    /// With `Category` and `Model` alone.
    static TrialInfo Of(const core::CourseData& course);
};

} // namespace movra::exercises
