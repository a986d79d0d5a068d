/*
 * Keeps a list of made-up students and one teacher, and announces changes and answers through the
 * signals of IStudentConnector. The overloads narrow down step by step: a number becomes random
 * picks, a name becomes a Student through Find, and an answer without a position gets a random
 * one. Answers refer to _currentQuestion, which the quiz communicator's signal fills, so none is
 * sent before the first question arrives.
 */
#include "classroom/simulation/StudentConnectorProxy.h"

#include "classroom/flow/QuizOnlineCommunicator.h"
#include "classroom/simulation/ConnectorProxy.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "ui/util/Random.h"

#include <QRandomGenerator>

#include <algorithm>

namespace movra::classroom {

namespace {

const std::vector<QString> SAMPLE_NAMES = {"Aida",  "Alex",   "Alihan", "Amina", "Anna",  "Arman",  "Ben",   "Boris",
                                           "Clara", "Dana",   "Daniel", "Dina",  "Elena", "Emil",   "Farid", "Fatima",
                                           "Grace", "Hana",   "Igor",   "Iris",  "Jamal", "Kamila", "Karim", "Leila",
                                           "Leo",   "Madina", "Maria",  "Maxim", "Nadia", "Nurlan", "Olga",  "Omar",
                                           "Pavel", "Rita",   "Samir",  "Sofia", "Timur", "Vera",   "Yusuf", "Zara"};

} // namespace

StudentConnectorProxy::StudentConnectorProxy(QuizOnlineCommunicator& quizCommunicator)
{
    connect(&quizCommunicator, &QuizOnlineCommunicator::OnNewQuestionAsk, this, [this](const ExercisePtr& question) {
        _currentQuestion = question;
        if (_autoStudentAnswer)
            AllStudentsAnswer();
    });
}

void StudentConnectorProxy::ConnectStudent(int amount)
{
    for (int i = 0; i < amount; ++i)
        ConnectStudent(ui::Extensions::GetRandom(SAMPLE_NAMES));
}

void StudentConnectorProxy::ConnectStudent(QString name)
{
    // With Anna and Anna! connected, another Anna becomes Anna!!. Find returns the first match, so
    // a second student of the same name could not be reached by name.
    while (Find(name))
        name += '!';
    const auto student = std::make_shared<Student>(MakeSimulatedDevice(name));
    _students.push_back(student);
    emit OnStudentConnect(student);
}

void StudentConnectorProxy::DisconnectStudent(int amount)
{
    for (const auto& student : ui::Extensions::GetRandom(_students, std::max(amount, 0)))
        DisconnectStudent(student);
}

void StudentConnectorProxy::DisconnectStudent(const QString& name)
{
    // An unknown name gives null, which is not in the list, so nothing is erased and no event is
    // sent.
    DisconnectStudent(Find(name));
}

void StudentConnectorProxy::DisconnectStudent(StudentPtr student)
{
    if (std::erase(_students, student) > 0)
        emit OnStudentDisconect(student);
}

void StudentConnectorProxy::UpdateStudentName(const QString& current, const QString& name)
{
    const auto student = Find(current);
    if (!student) {
        core::Log::Print("No student named '" + current + "' was found.");
        return;
    }
    student->SetName(name);
    emit OnStudentUpdate(student);
}

void StudentConnectorProxy::ConnectTeacher(const QString& name)
{
    DisconnectTeacher();
    _teacher = std::make_shared<Teacher>(name, MakeSimulatedDevice(name, name));
    emit OnTeacherConnect(_teacher);
}

void StudentConnectorProxy::DisconnectTeacher()
{
    // The member is emptied before the signal goes out, so a listener that asks for the connected
    // teacher gets null.
    if (_teacher)
        emit OnTeacherDisconnect(std::exchange(_teacher, nullptr));
}

void StudentConnectorProxy::StudentAnswer()
{
    if (_students.empty())
        return;
    // The index starts at -1, so the first turn goes to student 0; three students answer as 0, 1,
    // 2, 0. The check also catches an index left past the end after students have gone.
    if (++_lastAnsweredStudentId >= std::ssize(_students))
        _lastAnsweredStudentId = 0;
    StudentAnswer(_students[_lastAnsweredStudentId]->Name());
}

void StudentConnectorProxy::StudentAnswer(const QString& name)
{
    if (_currentQuestion && !_currentQuestion->answerOptions.empty())
        StudentAnswer(name,
                      QRandomGenerator::global()->bounded(static_cast<int>(_currentQuestion->answerOptions.size())));
}

void StudentConnectorProxy::StudentAnswer(const QString& name, int position)
{
    const auto student = Find(name);
    if (!student || !_currentQuestion || position < 0
        || position >= std::ssize(_currentQuestion->shuffledAnswerOptions))
        return;
    // The position counts shuffled options, but the answer is sent as the place of its key in
    // answerOptions. If that holds keys 1, 2, 3 and the shuffled order is 3, 1, 2, position 0
    // means key 3 and id 2.
    const auto& options = _currentQuestion->answerOptions;
    const auto chosen = options.find(_currentQuestion->shuffledAnswerOptions[position]);
    const int answerId = static_cast<int>(std::distance(options.begin(), chosen));
    emit OnStudentAnswer(student, {_currentQuestion, answerId, QRandomGenerator::global()->bounded(1, 11)});
}

void StudentConnectorProxy::AllStudentsAnswer()
{
    Spawn(this, AnswerInTurn());
}

StudentPtr StudentConnectorProxy::Find(const QString& name) const
{
    const auto student = std::ranges::find(_students, name, &Student::Name);
    return student == _students.end() ? nullptr : *student;
}

Task<> StudentConnectorProxy::AnswerInTurn()
{
    // The size is read again on each pass, because students can come and go during the delay.
    for (size_t answered = 0; answered < _students.size(); ++answered) {
        StudentAnswer();
        co_await Delay(10ms);
    }
}

} // namespace movra::classroom
