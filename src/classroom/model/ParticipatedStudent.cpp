/*
 * Keeps two lists for one student, questions asked and answers received, and derives score, time
 * and rank from them on each call. Nothing is cached, so a change to either list shows at once.
 */
#include "classroom/model/ParticipatedStudent.h"

#include "classroom/model/Durations.h"

#include <algorithm>

namespace movra::classroom {

void ParticipatedStudent::AddAskedQuestion(const ExercisePtr& question)
{
    _askedQuestions.push_back(question);
}

void ParticipatedStudent::AddAnsweredQuestion(const AnsweredQuestion& answer)
{
    // Does not look for an earlier answer; `Results::RecordStudentAnswer` checks that first.
    _answeredQuestions.push_back(answer);
}

void ParticipatedStudent::RemoveQuestion(const ExercisePtr& question)
{
    // Both lists must drop the question, since the score divides a count from one by the size of
    // the other.
    std::erase(_askedQuestions, question);
    std::erase_if(_answeredQuestions, [&](const AnsweredQuestion& answer) { return answer.Question == question; });
}

const AnsweredQuestion* ParticipatedStudent::FindAnswer(const ExercisePtr& question) const
{
    const auto answer = std::ranges::find(_answeredQuestions, question, &AnsweredQuestion::Question);
    // Points into the vector, so adding or removing answers can invalidate it.
    return answer == _answeredQuestions.end() ? nullptr : &*answer;
}

int ParticipatedStudent::CorrectCount() const
{
    return static_cast<int>(std::ranges::count_if(_answeredQuestions, &AnsweredQuestion::IsAnswerCorrect));
}

int ParticipatedStudent::GetScore() const
{
    // Integer division rounds down: 2 correct of 3 asked give 66.
    return _askedQuestions.empty() ? 0 : CorrectCount() * 100 / static_cast<int>(_askedQuestions.size());
}

qint64 ParticipatedStudent::GetTotalSecondsSpentOnAnswers() const
{
    qint64 total = 0;
    for (const auto& answer : _answeredQuestions)
        total += answer.SecondsSpent;
    return total;
}

QString ParticipatedStudent::GetTotalTimeSpentOnAnswers() const
{
    return DurationText(GetTotalSecondsSpentOnAnswers());
}

int ParticipatedStudent::CompareTo(const ParticipatedStudent& other) const
{
    // The higher score ranks first: 80 against 60 gives -20. Time decides only between equal
    // scores, and less time ranks first.
    if (const int byScore = other.GetScore() - GetScore())
        return byScore;
    const qint64 byTime = GetTotalSecondsSpentOnAnswers() - other.GetTotalSecondsSpentOnAnswers();
    // Only the sign matters, and the 64-bit difference might not fit an int.
    return static_cast<int>(std::clamp<qint64>(byTime, -1, 1));
}

} // namespace movra::classroom
