#pragma once

#include "classroom/model/ParticipatedStudent.h"

namespace movra::classroom {

/// The record of one test: the students who were there when it began, and the questions put to them.
class Results
{
public:
    explicit Results(const std::vector<StudentPtr>& students);

    const std::vector<ParticipantPtr>& ParticipatedStudents() const { return _participatedStudents; }
    const std::vector<ExercisePtr>& AskedQuestions() const { return _askedQuestions; }

    void RecordNewQuestion(const ExercisePtr& question);
    /// Keeps only a participant's first answer to a question.
    void RecordStudentAnswer(const StudentPtr& student, const AnsweredQuestion& answer);
    /// The question then counts for no one.
    void DeleteQuestion(const ExercisePtr& question);
    void SortStudentsByScore();

    bool IsStudentAnswered(const StudentPtr& student, const ExercisePtr& question) const;
    /// How many participants chose each option, in the order in which the options are shown.
    std::vector<int> GetAnswersCount(const ExercisePtr& question) const;
    int GetAnswerCount(const ExercisePtr& question, const QString& text) const;
    /// The position of the first option with that text. Throws when there is none.
    static int GetAnswerId(const ExercisePtr& question, const QString& text);
    int GetQuestionCorrectAnswersPercent(const ExercisePtr& question) const;

private:
    ParticipantPtr Find(const StudentPtr& student) const;
    int CountChoices(const ExercisePtr& question, int key) const;

    std::vector<ParticipantPtr> _participatedStudents;
    std::vector<ExercisePtr> _askedQuestions;
};

using ResultsPtr = std::shared_ptr<Results>;

} // namespace movra::classroom
