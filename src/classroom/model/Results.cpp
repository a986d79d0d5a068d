/*
 * Holds the shared question list and one participant record per student, and passes each recorded
 * or deleted question on to all of them so that their scores rest on the same questions.
 * Statistics are counted afresh from the participants' answers, through `Find` for one student and
 * `CountChoices` for one option.
 */
#include "classroom/model/Results.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra::classroom {

Results::Results(const std::vector<StudentPtr>& students)
{
    // The only place where participants are added, so a student who joins later has no record.
    for (const auto& student : students)
        _participatedStudents.push_back(std::make_shared<ParticipatedStudent>(student));
}

void Results::RecordNewQuestion(const ExercisePtr& question)
{
    _askedQuestions.push_back(question);
    for (const auto& participant : _participatedStudents)
        participant->AddAskedQuestion(question);
}

void Results::RecordStudentAnswer(const StudentPtr& student, const AnsweredQuestion& answer)
{
    const auto participant = Find(student);
    // An answer from a student without a record is dropped silently, as is a second answer to the
    // same question. Without this check a repeated answer would raise `CorrectCount` and the time
    // spent.
    if (participant && !participant->FindAnswer(answer.Question))
        participant->AddAnsweredQuestion(answer);
}

void Results::DeleteQuestion(const ExercisePtr& question)
{
    for (const auto& participant : _participatedStudents)
        participant->RemoveQuestion(question);
    std::erase(_askedQuestions, ExercisePtr(question)); // a copy: the caller may have passed the list's own element
}

void Results::SortStudentsByScore()
{
    // Reorders the participants themselves, so `ParticipatedStudents` returns the ranking from
    // then on. Students equal in score and time keep their earlier order.
    std::ranges::stable_sort(_participatedStudents, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

bool Results::IsStudentAnswered(const StudentPtr& student, const ExercisePtr& question) const
{
    const auto participant = Find(student);
    return participant && participant->FindAnswer(question);
}

std::vector<int> Results::GetAnswersCount(const ExercisePtr& question) const
{
    std::vector<int> counts;
    // The counts follow `shuffledAnswerOptions`, so `ShuffleOptions` must have filled it;
    // otherwise the result is empty.
    for (const int key : question->shuffledAnswerOptions)
        counts.push_back(CountChoices(question, key));
    return counts;
}

int Results::GetAnswerCount(const ExercisePtr& question, const QString& text) const
{
    return CountChoices(question, GetAnswerId(question, text));
}

int Results::GetAnswerId(const ExercisePtr& question, const QString& text)
{
    int position = 0;
    for (const auto& [key, option] : question->answerOptions) {
        if (option == text)
            return position;
        ++position;
    }
    throw Error("Incorrect answer value.");
}

int Results::GetQuestionCorrectAnswersPercent(const ExercisePtr& question) const
{
    if (_participatedStudents.empty())
        return 0;
    int correct = 0;
    // Adds up the choices of each correct key. The divisor is all participants, including those
    // who have not answered: 3 correct among 4 participants give 75, even if the fourth sent
    // nothing.
    for (const int key : question->correctAnswers)
        correct += CountChoices(question, key);
    return correct * 100 / static_cast<int>(_participatedStudents.size());
}

ParticipantPtr Results::Find(const StudentPtr& student) const
{
    // Compares the pointers, so another Student object with the same name does not match.
    const auto participant = std::ranges::find(_participatedStudents, student, &ParticipatedStudent::Student);
    return participant == _participatedStudents.end() ? nullptr : *participant;
}

int Results::CountChoices(const ExercisePtr& question, int key) const
{
    return static_cast<int>(std::ranges::count_if(_participatedStudents, [&](const ParticipantPtr& participant) {
        // Null means that this participant has not answered, which counts for no option.
        const auto* answer = participant->FindAnswer(question);
        return answer && answer->AnswerId == key;
    }));
}

} // namespace movra::classroom
