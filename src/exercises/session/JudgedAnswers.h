#pragma once

#include <functional>

class QObject;

namespace movra::exercises {

struct TrialAnswer;
struct TrialInfo;

/// Hears the answers that get feedback and enter the report: the first release of each piece of the assembly, and
/// every answer of the other two exercises.
void ListenToJudgedAnswers(const QObject* receiver,
                           const std::function<void(const TrialInfo&, const TrialAnswer&)>& handler);

} // namespace movra::exercises
