#pragma once

#include "classroom/lobby/LobbyView.h"
#include "classroom/model/QuizOnlineData.h"
#include "classroom/results/ResultsView.h"
#include "classroom/test/CountDownView.h"
#include "classroom/test/TestView.h"
#include "exercises/quiz/OnlineQuiz.h"

namespace movra::scene {
class ModeStarter;
}

namespace movra::classroom {

class Connector;
class QuizOnlineCommunicator;
class StudentConnector;

/// Leads a class through lobby, countdown, test and results, with the questions of the open course.
class QuizOnline : public exercises::OnlineQuiz
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizOnlineBase)
    MOVRA_INJECT(OnlineQuiz)
    Q_PROPERTY(movra::classroom::LobbyView* lobbyView MEMBER _lobbyView)
    Q_PROPERTY(movra::classroom::CountDownView* countDownView MEMBER _countDownView)
    Q_PROPERTY(movra::classroom::TestView* testView MEMBER _testView)
    Q_PROPERTY(movra::classroom::ResultsView* resultsView MEMBER _resultsView)

public:
    enum class Phase { Idle, Lobby, CountDown, Test, Results };

    void Inject(scene::ModeStarter& modeStarter, Connector& connector, StudentConnector& studentConnecter,
                QuizOnlineCommunicator& communicator);

    /// Does nothing while a quiz runs.
    void Begin() override;
    void Abort();
    void Complete();
    void Clear() { _data.reset(); }
    Phase CurrentPhase() const { return _phase; }

    /// The running quiz's data. Until the course has loaded it has no questions.
    QuizDataPtr GetData();
    /// Takes over the timings.
    void UpdateData(const QuizDataPtr& data);
    /// Replaces the classroom, from the next phase on.
    void SetConnectors(IConnector& connector, IStudentConnector& studentConnecter);

    LobbyView& Lobby() const { return *_lobbyView; }
    CountDownView& CountDown() const { return *_countDownView; }
    TestView& Test() const { return *_testView; }
    ResultsView& ResultsScreen() const { return *_resultsView; }

protected:
    void Awake() override;

private:
    void FillQuestions();
    void BeginCountDown();
    void BeginTest();
    void BeginResults(const ResultsPtr& results);

    scene::ModeStarter* _modeStarter = nullptr;
    QuizOnlineCommunicator* _communicator = nullptr;
    IConnector* _connector = nullptr;
    IStudentConnector* _studentConnecter = nullptr;
    LobbyView* _lobbyView = nullptr;
    CountDownView* _countDownView = nullptr;
    TestView* _testView = nullptr;
    ResultsView* _resultsView = nullptr;

    Phase _phase = Phase::Idle;
    double _countDownSeconds = 3;
    QuizDataPtr _data;
};

} // namespace movra::classroom
