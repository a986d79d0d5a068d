#pragma once

#include "classroom/model/ExerciseData.h"
#include "classroom/model/Student.h"

namespace movra::classroom {

/// What one student was asked and answered in one test. A question without an answer counts as wrong.
class ParticipatedStudent
{
public:
    explicit ParticipatedStudent(StudentPtr student) : Student(std::move(student)) {}

    void AddAskedQuestion(const ExercisePtr& question);
    void AddAnsweredQuestion(const AnsweredQuestion& answer);
    void RemoveQuestion(const ExercisePtr& question);

    /// In the order of arrival.
    const std::vector<AnsweredQuestion>& AnsweredQuestions() const { return _answeredQuestions; }
    /// The first answer to the question, or null.
    const AnsweredQuestion* FindAnswer(const ExercisePtr& question) const;
    int CorrectCount() const;

    /// The whole percentage of the asked questions that were answered correctly.
    int GetScore() const;
    qint64 GetTotalSecondsSpentOnAnswers() const;
    QString GetTotalTimeSpentOnAnswers() const;

    /// Negative when this student ranks before the other: by score, then by time.
    int CompareTo(const ParticipatedStudent& other) const;

    const StudentPtr Student;

private:
    std::vector<ExercisePtr> _askedQuestions;
    std::vector<AnsweredQuestion> _answeredQuestions;
};

using ParticipantPtr = std::shared_ptr<ParticipatedStudent>;

} // namespace movra::classroom
