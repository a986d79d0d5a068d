#pragma once

#include "classroom/model/Results.h"

namespace movra::test {

/// A student's part in a made-up test: for each question "+" (right), "-" (wrong) or " " (no answer).
struct Performance
{
    QString name;
    QString marks;
    int secondsEach = 1;
};

classroom::StudentPtr MakeStudent(const QString& name);
classroom::ResultsPtr MakeResults(const std::vector<Performance>& performances);

} // namespace movra::test
