/*
 * Connects one handler to the answer events of the three exercises, choosing for each either the
 * first answers or all of them.
 */
#include "exercises/session/JudgedAnswers.h"

#include "exercises/assembly/TrialAssembly.h"
#include "exercises/labels/TrialLabels.h"
#include "exercises/select/TrialSelect.h"

namespace movra::exercises {

void ListenToJudgedAnswers(const QObject* receiver,
                           const std::function<void(const TrialInfo&, const TrialAnswer&)>& handler)
{
    // The receiver bounds the connections: they end when it is destroyed, so whatever the handler
    // captures should live at least as long.
    QObject::connect(&TrialAssembly::Answers(), &TrialAnswerEvents::OnFirstUserAnswer, receiver, handler);
    QObject::connect(&TrialSelect::Answers(), &TrialAnswerEvents::OnAnyUserAnswer, receiver, handler);
    QObject::connect(&TrialLabels::Answers(), &TrialAnswerEvents::OnAnyUserAnswer, receiver, handler);
}

} // namespace movra::exercises
