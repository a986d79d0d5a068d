#include "tests/classroom/support/MadeUpResults.h"

#include "classroom/simulation/ConnectorProxy.h"

namespace movra::test {

using namespace classroom;

StudentPtr MakeStudent(const QString& name)
{
    return std::make_shared<Student>(MakeSimulatedDevice(name));
}

ResultsPtr MakeResults(const std::vector<Performance>& performances)
{
    std::vector<StudentPtr> students;
    for (const Performance& performance : performances)
        students.push_back(MakeStudent(performance.name));
    const auto results = std::make_shared<Results>(students);

    for (int index = 0; index < performances.front().marks.size(); ++index) {
        const auto question = std::make_shared<ExerciseData>(ExerciseData{
            ExerciseType::Test, QString("Question %1").arg(index + 1), {{0, "right"}, {1, "wrong"}}, {0, 1}, {0}});
        results->RecordNewQuestion(question);
        for (size_t student = 0; student < students.size(); ++student) {
            if (const QChar mark = performances[student].marks[index]; mark != ' ')
                results->RecordStudentAnswer(students[student],
                                             {question, mark == '+' ? 0 : 1, performances[student].secondsEach});
        }
    }
    return results;
}

} // namespace movra::test
