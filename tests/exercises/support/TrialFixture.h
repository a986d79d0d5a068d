#pragma once

#include "exercises/trials/Trial.h"
#include "tests/study/support/StudyTest.h"

namespace movra::test {

/// A course made of boxes with one exercise on it, and a record of what that exercise raises.
class TrialFixture : public StudyTest
{
protected:
    /// Loads the course and begins the exercise that `qml` declares, whose answers come through `answers`.
    void Begin(const QByteArray& qml, const exercises::TrialAnswerEvents& answers);

    /// The events since the last call, such as "first A=B", "any A=B", "next", "complete" and "end".
    QStringList TakeEvents() { return std::exchange(_events, {}); }

    exercises::Trial* trial = nullptr;

private:
    QStringList _events;
    QObject _listener;
};

} // namespace movra::test
