/*
 * Starts an exercise on a test course and writes down the signals it raises as short strings. All
 * of them go into one list, so a test sees in which order answers and progress came.
 */
#include "tests/exercises/support/TrialFixture.h"

namespace movra::test {

using namespace exercises;

void TrialFixture::Begin(const QByteArray& qml, const TrialAnswerEvents& answers)
{
    const auto note = [this](const char* event) { return [this, event] { _events.append(event); }; };
    const auto noteAnswer = [this](const char* event) {
        return [this, event](const TrialInfo&, const TrialAnswer& answer) {
            _events.append(event + answer.CorrectAnswer + '=' + answer.UserAnswer);
        };
    };
    // Connected before the exercise begins, so that what it raises while starting is recorded too.
    QObject::connect(&Trial::Events(), &TrialEvents::OnNextQuestion, &_listener, note("next"));
    QObject::connect(&Trial::Events(), &TrialEvents::OnComplete, &_listener, note("complete"));
    QObject::connect(&Trial::Events(), &TrialEvents::OnEnd, &_listener, note("end"));
    QObject::connect(&answers, &TrialAnswerEvents::OnFirstUserAnswer, &_listener, noteAnswer("first "));
    QObject::connect(&answers, &TrialAnswerEvents::OnAnyUserAnswer, &_listener, noteAnswer("any "));

    services.BindInstance(colliders);
    services.BindInstance(selection);
    services.BindInstance(router);
    LoadCourse();
    Show(qml, "import Movra.Exercises");
    // Show has to come first, as the trial is looked up among the view's children.
    trial = view->findChild<Trial*>();
    trial->Begin();
}

} // namespace movra::test
