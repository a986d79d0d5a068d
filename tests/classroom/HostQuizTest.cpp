/*
 * Plays whole quizzes against the host, with peers as the devices and a simulated user at the
 * host's screen. A test opens a lobby, adds students or a teacher, starts the test and moves time
 * on by hand through the countdown (3 seconds), the question (60 unless changed) and the reveal of
 * its answer (4). What peers send arrives on its own time, so a Sync or a wait comes before the
 * check of the host's state. The checks read the screen, the quiz's phase and the messages that
 * the peers got.
 */
#include "classroom/admission/TextIds.h"
#include "core/texts/TextFieldData.h"
#include "tests/classroom/support/ClassroomFixture.h"
#include "tests/classroom/support/MadeUpResults.h"
#include "ui/util/Engagements.h"

#include <gmock/gmock.h>

namespace movra::classroom {
namespace {

using namespace test;
using testing::ElementsAre;
using Phase = QuizOnline::Phase;

class HostQuiz : public ClassroomFixture
{
protected:
    /// Answers the next question that the peer gets, and waits until the host has seen that.
    static void Answer(Peer& peer, const QString& option, float seconds = 1)
    {
        // Next takes the question off the peer's queue, so a second call waits for the following
        // question. To answer an old question, a test keeps its message and calls peer.Answer
        // itself.
        peer.Answer(peer.Next<QuizQuestionMessage>(), option, seconds);
        peer.Sync();
    }

    static void Command(Peer& peer, QuizState state)
    {
        peer.Send(QuizStateMessage{state});
        peer.Sync();
    }

    bool IsRevealed() const { return user.Sees("correctMark"); }
};

TEST_F(HostQuiz, OnlyAStudentsFirstAnswerToTheCurrentQuestionInTimeCounts)
{
    OpenLobby(2);
    Peer& anna = AddStudent("Anna");
    Peer& ben = AddStudent("Ben");
    Peer& teacher = AddTeacher();
    Peer nameless;
    // Enters the code but gives no name: it hears that the quiz starts, yet is no participant.
    nameless.EnterCode(TextOf("studentCode"));
    // Sent in the lobby, before the question is open. Had it counted, Anna's total time at the end
    // would be 1 and not 0.
    anna.Send(QuizAnswerMessage{"Question 1", 1, 1});
    anna.Sync();
    StartTest();
    EXPECT_EQ(anna.Next<StartCountDownMessage>().Seconds, 3);
    EXPECT_EQ(nameless.Next<QuizStateMessage>().QuizState, QuizState::Start);
    EXPECT_EQ(nameless.Count<StartCountDownMessage>(), 0);
    EXPECT_THAT(teacher.Next<QuizDataMessage>().Questions, ElementsAre("Question 1", "Question 2"));

    const auto first = anna.Next<QuizQuestionMessage>();
    // Of these four answers one counts: Anna's second is a duplicate, and the other two senders
    // are no participants, which is also why the total stays at 2.
    for (Peer* peer : {&anna, &anna, &teacher, &nameless}) {
        peer->Answer(first, "right", -5);
        peer->Sync();
    }
    EXPECT_EQ(TextOf("answeredCount"), "1 / 2");
    Answer(ben, "wrong", 2.9f);
    EXPECT_EQ(ben.Next<QuizCorrectQuestionMessage>().CorrectAnswerId, 1);
    EXPECT_EQ(teacher.Next<QuizParticipantsMessage>().AnsweredTotal, 1);
    EXPECT_THAT(teacher.Next<QuizParticipantsMessage>().AnsweredNames, ElementsAre("Anna", "Ben"));

    Advance(4);
    // The first question is over, so this right answer must not replace Ben's wrong one. The Sync
    // in the next call covers this message too.
    ben.Answer(first, "right");
    Answer(ben, "right", 4);
    // Anna has not answered, so the question ends by its time and not by the last answer.
    Advance(60);
    ASSERT_TRUE(IsRevealed());
    Answer(anna, "right", 61);
    teacher.Sync();
    // The one message left is about Ben's answer to the second question; the two about the first
    // were taken above.
    EXPECT_EQ(teacher.Count<QuizParticipantsMessage>(), 1) << "an answer after the time counts nowhere";
    Advance(4);
    const auto annas = anna.Next<QuizResultsMessage>();
    const auto bens = ben.Next<QuizResultsMessage>();
    // One right answer out of two gives both 50. Anna's claimed -5 seconds count as 0; Ben's 2.9
    // are cut to 2 and make 6 with the 4 of his second answer.
    EXPECT_EQ(std::tuple(annas.Score, annas.TotalTimeSpent, bens.Score, bens.TotalTimeSpent), std::tuple(50, 0, 50, 6));
    EXPECT_EQ(teacher.Next<QuizQuestionResultsMessage>().Questions.at(1).AnswerText, "right");
    EXPECT_EQ(teacher.Next<QuizTotalStudentResultsMessage>().StudentTestResults.size(), 2u);
}

TEST_F(HostQuiz, TheTeachersCommandsActOnlyInTheirPhaseAndKeepTheQuestion)
{
    OpenLobby(4);
    Peer& anna = AddStudent("Anna");
    AddStudent("Ben");
    Peer& teacher = AddTeacher();
    // Reads the phase at the call and compares it after the commands, so the same check serves the
    // lobby, the countdown, the question and the results.
    const auto expectNothingFrom = [&](Peer& peer, std::vector<QuizState> commands) {
        const Phase phase = quiz->CurrentPhase();
        for (const QuizState command : commands)
            Command(peer, command);
        EXPECT_EQ(quiz->CurrentPhase(), phase);
        EXPECT_FALSE(IsRevealed());
    };

    teacher.Send(SendEmailMessage{"Too early", "teacher@school.example"});
    expectNothingFrom(teacher, {QuizState::NextQuestion, QuizState::Finish, QuizState(7)});
    expectNothingFrom(anna, {QuizState::Start});
    Command(teacher, QuizState::Start);
    expectNothingFrom(teacher, {QuizState::Start, QuizState::Finish});
    Advance(3);
    expectNothingFrom(teacher, {QuizState::Start});
    expectNothingFrom(anna, {QuizState::NextQuestion, QuizState::Finish});

    Answer(anna, "right");
    // The first command ends Question 1 early. The second must not carry the quiz past Question 2,
    // which has to be on the screen 9 seconds later, well within its own time.
    Command(teacher, QuizState::NextQuestion);
    Command(teacher, QuizState::NextQuestion);
    Advance(9);
    EXPECT_TRUE(user.Sees("Question 2"));
    Command(teacher, QuizState::Finish);
    expectNothingFrom(teacher, {QuizState::Start, QuizState::NextQuestion, QuizState::Finish});

    // One right answer out of the quiz's 4 questions gives the student 25. The teacher's list
    // counts the 2 questions asked, so it says 50; had the command dropped a question, it would
    // not.
    EXPECT_EQ(anna.Next<QuizResultsMessage>().Score, 25);
    // The Finish repeated among the results must not send the scores again.
    EXPECT_EQ(anna.Count<QuizResultsMessage>(), 0);
    EXPECT_EQ(teacher.Next<QuizTotalStudentResultsMessage>().StudentTestResults.at(0).Score, 50);
    EXPECT_EQ(CountLogged("<html"), 0);
}

TEST_F(HostQuiz, TheHostsSkipAndEndDropTheQuestion)
{
    OpenLobby();
    Peer& anna = AddStudent("Anna");
    AddStudent("Ben");
    StartTest();
    Answer(anna, "wrong");
    user.Click("skipQuestion");
    Advance(2);
    EXPECT_TRUE(IsRevealed());
    // A skipped question shows no counts: the bar stays flat although Anna had answered.
    EXPECT_EQ(user.Find("answerBar")->height(), 0);
    Advance(0.6);

    Answer(anna, "right");
    // Ben does not answer, so the time runs out after 60 seconds, and 4 later the next question is
    // open for endTest to drop.
    Advance(60 + 4);
    user.Click("endTest");
    // One right answer to the one question kept is 100; the wrong answer to the skipped question
    // would make it 50. Ben has no points and so no place.
    EXPECT_THAT(TextOf("place1").toStdString(), testing::HasSubstr("Anna Score 100"));
    EXPECT_FALSE(user.Sees("place2"));
}

TEST_F(HostQuiz, DeparturesLowerTheTotalAndTheLastOneLeavesNothingBehind)
{
    OpenLobby();
    Peer& anna = AddStudent("Anna");
    Peer& ben = AddStudent("Ben");
    Peer& clara = AddStudent("Clara");
    StartTest();
    Answer(anna, "right");
    Answer(ben, "right");
    anna.client.Disconnect();
    // A peer that has left cannot Sync, so the test waits for the screen instead. Two of three had
    // answered, and Anna's leaving takes one from both numbers.
    user.Find("1 / 2");
    EXPECT_FALSE(IsRevealed());
    // Clara was the last one still to answer, so her leaving reveals the answer.
    clara.client.Disconnect();
    user.Find("correctMark");
    // With nobody left the results come at once, and those who left keep their places in them.
    ben.client.Disconnect();
    user.Find("place2");
    // Longer than a reveal, so a step still waiting from the test cut short would come due here
    // and disturb the next quiz.
    Advance(5);
    user.Click("endQuiz");

    OpenLobby(1);
    Peer& dana = AddStudent("Dana");
    StartTest();
    EXPECT_TRUE(user.Sees("Question 1") && user.Find("endTest")->property("interactable").toBool());
    Answer(dana, "right");
    Advance(4);
    EXPECT_EQ(dana.Next<QuizResultsMessage>().Score, 100);
}

TEST_F(HostQuiz, ATimeOfZeroNeverRunsOutAndAnAbortedTestEndsTheQuiz)
{
    OpenLobby();
    AddStudent("Anna");
    // Zero stands for no limit, not for a time that is already up.
    quiz->Lobby().Settings().ChangeTimerWithoutNotify(0);
    StartTest();
    Advance(10);
    EXPECT_FALSE(IsRevealed());
    EXPECT_EQ(user.Find<TimerView>()->Fill(), 0);

    quiz->Test().Abort();
    EXPECT_EQ(quiz->CurrentPhase(), Phase::Idle);
    EXPECT_EQ(user.VisibleText().trimmed(), "");
    EXPECT_FALSE(ui::Engagements::Instance().IsAnyActive());
}

TEST_F(HostQuiz, AnEmptyQuizHasNoLeaders)
{
    const auto isEngaged = [] { return ui::Engagements::Instance().IsAnyActive(); };
    OpenLobby(0);
    EXPECT_TRUE(isEngaged()) << "the lobby is part of the quiz";
    Peer& anna = AddStudent("Anna");
    StartTest();
    // Without questions the test goes straight to its results, and the score is 0 although there
    // is nothing to divide by.
    EXPECT_EQ(anna.Next<QuizResultsMessage>().Score, 0);
    EXPECT_TRUE(user.Sees("Nobody scored this time"));
    EXPECT_FALSE(user.Sees("allResults"));
    EXPECT_TRUE(isEngaged()) << "and so are its results";
    user.Click("endQuiz");
    EXPECT_TRUE(RunUntil([&] { return !anna.isConnected; }));
    EXPECT_FALSE(isEngaged());
}

TEST_F(HostQuiz, TheResultListsRememberAStudentsAnswersUntilTheirHeaderIsClicked)
{
    OpenLobby();
    AddStudent("Somebody");
    StartTest();
    // Made-up results replace a played test: + is right, - is wrong, a blank is no answer, and the
    // number is the seconds for an answer. Fast and Slow both have two of three, so the time
    // decides.
    emit quiz->Test().OnComplete(MakeResults({{"Zero", "-- "}, {"Slow", "++-", 9}, {"Fast", "+ +"}}));
    quiz->Test().setVisible(false);
    EXPECT_TRUE(user.Sees("Fast", user.Find("place1")) && user.Sees("Slow", user.Find("place2")));
    EXPECT_FALSE(user.Sees("place3"));

    user.Click(user.Find("Answers", user.Find("place1")));
    // Closed and opened again, the list has to come back to Fast's answers, which leave out the
    // unanswered Question 2.
    user.Click("hideResultsList");
    user.Click("allResults");
    EXPECT_TRUE(user.Sees("Question 3") && !user.Sees("Question 2"));
    user.Click("answersHeader");
    EXPECT_TRUE(user.Sees("Zero"));
    const auto columns = Get<exercises::ChartGraph>("studentsChart").Columns()->Records();
    // Two of three are cut to 0.66, and a score of 0 still gets a column of 0.01.
    EXPECT_THAT(columns,
                ElementsAre(QVariantMap{{"fill", 0.66}}, QVariantMap{{"fill", 0.66}}, QVariantMap{{"fill", 0.01}}));

    user.Click("questionsTab");
    // The share is taken of all three students, whether they answered or not: Question 2 was right
    // for Slow alone and Question 3 for Fast alone.
    EXPECT_EQ(user.FindAll("33%").size(), 2);
    EXPECT_FALSE(user.Sees("right"));
    user.Click("Show answer");
    EXPECT_EQ(user.FindAll("right").size(), 1);
}

TEST_F(HostQuiz, TheConsoleSimulatesAClass)
{
    Run("connector_proxy_on");
    Run("student_answer");
    OpenLobby();
    // A taken name gets marks until it is free: Ann, Ann!, Ann!!. The commands below pick students
    // by these names.
    for (int count = 0; count < 3; ++count)
        Run("connect_student", "Ann");
    // Comes before the test and must not count, or the count below would be 2 / 3.
    Run("student_answer", "Ann 0");
    Run("change_student_name", "Ann! Bea");
    Run("connect_teacher", "Mr.X");
    EXPECT_THAT(TextsOf("joinedStudent"), ElementsAre("1 Ann", "2 Bea", "3 Ann!!"));
    EXPECT_THAT(TextsOf("joinedTeacher"), ElementsAre("0 Mr.X"));
    Run("disconnect_teacher");
    EXPECT_FALSE(user.Sees("joinedTeacher"));

    StartTest();
    // Options count from 0 and there are three, so 3 is out of range; Nobody is not in the class,
    // and "Bea 1" comes after an answer that counted. Only "Bea 2" is left, the 1 in the third
    // bar.
    for (const char* arguments : {"Bea 3", "Nobody 0", "Bea 2", "Bea 1"})
        Run("student_answer", arguments);
    EXPECT_EQ(TextOf("answeredCount"), "1 / 3");
    Run("disconnect_student", "Ann");
    Run("disconnect_student", "Ann!!");
    // Those who had not answered are gone, so the answer is revealed. Three seconds let the bars
    // grow and still fall within the reveal.
    Advance(3);
    EXPECT_THAT(TextsOf("answerBar"), ElementsAre("0", "0", "1"));
    EXPECT_NEAR(user.Find("answerBar")->height(), 440, 1);
    Run("disconnect_student", "5");
    EXPECT_EQ(quiz->CurrentPhase(), Phase::Results);

    user.Click("endQuiz");
    Run("connector_proxy_off");
    quiz->Begin();
    // A simulated class has the code 1234, so three digits show that the real connector is back.
    EXPECT_EQ(TextOf("studentCode").size(), 3);
}

TEST_F(HostQuiz, ARealDeviceIsNeverInASimulatedClassAndIsToldWhy)
{
    // One that joined the real class before is let go, since the real classroom would go on asking it.
    OpenLobby();
    const Peer& early = AddStudent("Ann");
    const QString realCode = TextOf("studentCode");
    user.Click("leaveLobby");
    Run("connector_proxy_on");
    EXPECT_TRUE(RunUntil([&] { return !early.isConnected; }));

    quiz->Begin();
    Frames(2);
    ASSERT_EQ(TextOf("studentCode"), "1234");
    for (const QString& code : {realCode, QString("1234")}) {
        const NetworkMessage answer = peers.emplace_back().EnterCode(code);
        const auto* verdict = answer.As<DeviceAuthorizationRequestMessage>();
        EXPECT_EQ(verdict->RequestType, AuthRequestType::NotifyError) << qPrintable(code);
        EXPECT_EQ(verdict->Message, core::TextFieldData::GetText(TextId::SimulatedClass)) << qPrintable(code);
        // A refused device may still ask for a name. It must not enter the class by that, as the
        // total of 1 below shows.
        peers.back().Send(NameChangeRequestMessage{"Eve"});
    }
    Run("connect_student", "Bea");
    StartTest();
    Run("student_answer", "Bea 0");
    EXPECT_EQ(TextOf("answeredCount"), "1 / 1");
    // The first peer is the early one, which is already disconnected, so the loop leaves it out.
    for (Peer& refused : peers | std::views::drop(1)) {
        refused.Sync();
        EXPECT_EQ(refused.Count<StartCountDownMessage>() + refused.Count<QuizQuestionMessage>(), 0);
    }

    Run("disconnect_student", "Bea");
    user.Click("endQuiz");
    Run("connector_proxy_off");
    quiz->Begin();
    Frames(2);
    EXPECT_NO_THROW(AddStudent("Cid"));
}

} // namespace
} // namespace movra::classroom
