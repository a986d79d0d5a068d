/*
 * Plays whole quizzes between a host and 40 simulated students over real datagrams, and counts
 * answers and scores that went astray. The fixture lets the students join and then walks all of
 * them through the questions in step, so a message that fails to arrive holds up the round. One
 * test talks to the host directly, another through a relay that drops datagrams at random. The
 * last needs no students: it feeds a large set of finished results to the result screen and the
 * mail report.
 */
#include "bench/Bench.h"
#include "classroom/protocol/Constants.h"
#include "tests/classroom/support/ClassroomFixture.h"
#include "tests/classroom/support/MadeUpResults.h"
#include "tests/classroom/support/OwnNetwork.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <random>

namespace movra::classroom {
namespace {

using namespace test;
using bench::Report;

constexpr int STUDENTS = 40;
constexpr int QUESTIONS = 30;

/// Stands between the devices and the host, and loses a share of the datagrams in both directions.
class LossyLink
{
public:
    LossyLink()
    {
        // Devices send to this address as if it were the host. What arrives goes on to the same
        // port at the other loopback address, so the two addresses must differ.
        _front.bind(Address(), Constants::MESSAGE_PORT);
        OnDatagram(_front, [this](const QNetworkDatagram& datagram) {
            BackOf(datagram).writeDatagram(datagram.data(), FakeLocalNetwork::OwnLoopback(), Constants::MESSAGE_PORT);
        });
    }

    static QHostAddress Address() { return QHostAddress::LocalHost; }

    double loss = 0;

private:
    void OnDatagram(QUdpSocket& socket, std::function<void(const QNetworkDatagram&)> pass)
    {
        QObject::connect(&socket, &QUdpSocket::readyRead, [this, &socket, pass] {
            // One readyRead can stand for several datagrams, and the signal does not come again
            // while some are left unread, so the queue is emptied here.
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = socket.receiveDatagram();
                // Draws anew for each datagram and reads `loss` at that moment, so a change takes
                // effect at once on sockets already connected. At 0 nothing is dropped.
                if (!std::bernoulli_distribution(loss)(_random))
                    pass(datagram);
            }
        });
    }

    /// The socket that speaks to the host for the device that sent `first`.
    QUdpSocket& BackOf(const QNetworkDatagram& first)
    {
        // One socket for each sender port gives every device a port of its own towards the host,
        // which could not tell them apart behind a shared one. The map never moves its entries, so
        // the socket reference held by the connection stays valid.
        const auto [entry, isNew] = _backs.try_emplace(first.senderPort());
        if (isNew) {
            entry->second.bind(Address(), 0);
            OnDatagram(entry->second, [this, first](const QNetworkDatagram& reply) {
                // makeReply swaps the sender and receiver of the device's first datagram, so the
                // host's answer returns to that device and appears to come from the front socket.
                _front.writeDatagram(first.makeReply(reply.data()));
            });
        }
        return entry->second;
    }

    std::mt19937 _random;
    QUdpSocket _front;
    std::map<int, QUdpSocket> _backs;
};

class ClassroomBench : public ClassroomFixture
{
protected:
    void Join(const QHostAddress& host)
    {
        OpenLobby(QUESTIONS);
        for (int student = 0; student < STUDENTS; ++student)
            peers.emplace_back(host).JoinAsStudent(TextOf("studentCode"), QString::number(student));
    }

    /// Student n gets the first n questions right. Everyone sends each answer `repeats` times.
    void Play(int repeats)
    {
        StartTest();
        for (Peer& peer : peers)
            peer.Next<StartCountDownMessage>();
        // Question numbers start at 1 and students at 0, so student 0 gets every answer wrong,
        // student 7 gets questions 1 to 7 right, and students 30 to 39 get all of them right.
        for (int number = 1; number <= QUESTIONS; ++number) {
            for (int student = 0; Peer & peer : peers) {
                const auto question = peer.Next<QuizQuestionMessage>();
                ASSERT_EQ(question.Index, number);
                for (int repeat = 0; repeat < repeats; ++repeat)
                    peer.Answer(question, number <= student ? "right" : "wrong");
                ++student;
            }
            // Gives the host some frames to take in the answers before the question is closed.
            Frames(10);
            quiz->Test().ShowCorrectAnswerAndIterate(true);
            for (Peer& peer : peers)
                peer.Next<QuizCorrectQuestionMessage>();
            Advance(4);
        }
    }

    int LostAnswers() const
    {
        qsizetype recorded = 0;
        for (const auto& participant : quiz->ResultsScreen().TestResults->ParticipatedStudents())
            recorded += std::ssize(participant->AnsweredQuestions());
        // 40 students with 30 questions should leave 1200 recorded answers; 1197 recorded means 3
        // lost.
        return STUDENTS * QUESTIONS - static_cast<int>(recorded);
    }
};

TEST_F(ClassroomBench, AWholeClass)
{
    Join(FakeLocalNetwork::OwnLoopback());
    // An ASSERT inside Play leaves only Play, so the wrapper is needed to end the test as well.
    ASSERT_NO_FATAL_FAILURE(Play(2));
    int wrongScores = 0;
    // The expected score is a whole percentage, rounded down: student 7 has 7 * 100 / 30 = 23.
    // From student 30 on, min holds it at 100. The increment must stay inside this expression, as
    // the loop has no other.
    for (int student = 0; Peer & peer : peers)
        wrongScores += peer.Next<QuizResultsMessage>().Score != std::min(student++, QUESTIONS) * 100 / QUESTIONS;
    Report("classroom.40_peers.lost_answers", LostAnswers(), "answers");
    Report("classroom.40_peers.wrong_scores", wrongScores, "scores");
    EXPECT_EQ(std::pair(LostAnswers(), wrongScores), std::pair(0, 0));
}

TEST_F(ClassroomBench, PacketLoss)
{
    if (!IsInOwnNetwork())
        return RerunInOwnNetwork();
    LossyLink link;
    Join(LossyLink::Address());
    // Set after joining, so the loss falls on the quiz itself and not on the making of the
    // connections.
    link.loss = 0.05;
    ASSERT_NO_FATAL_FAILURE(Play(1));
    for (Peer& peer : peers) {
        peer.Next<QuizResultsMessage>();
        // After the results nothing may be left over, such as a message delivered twice.
        EXPECT_TRUE(peer.inbox.empty());
    }
    Report("classroom.5_percent_loss.lost_answers_of_1200", LostAnswers(), "answers");
}

TEST_F(ClassroomBench, ResultsAndMail)
{
    std::vector<Performance> performances;
    // Each string holds 100 answers, with as many '+' as student % 101 and '-' for the rest:
    // student 130 has 29 '+' and 71 '-'.
    for (int student = 0; student < 250; ++student)
        performances.push_back(
            {QString("Student %1").arg(student), QString(student % 101, '+').leftJustified(100, '-')});
    const ResultsPtr results = MakeResults(performances);
    OpenLobby();
    quiz->Lobby().setVisible(false);

    const double time = bench::Milliseconds([&] {
        emit quiz->Test().OnComplete(results);
        Get<ui::Toggle>("allResults").SetIsOn(true);
        Frames();
        ReportHtml({.Title = "Teacher", .Participants = results->ParticipatedStudents()});
    });
    Report("classroom.results_and_mail_250x100", time, "ms");
}

} // namespace
} // namespace movra::classroom
