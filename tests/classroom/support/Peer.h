#pragma once

#include "classroom/transport/ClientBehavior.h"
#include "tests/platform/support/FakeLocalNetwork.h"
#include "tests/platform/support/Time.h"

namespace movra::test {

/// A scripted device on the real transport. Whatever it waits for in vain throws, which fails the test.
class Peer : public QObject
{
public:
    /// A null address leaves the connecting to the caller.
    explicit Peer(const QHostAddress& host = FakeLocalNetwork::OwnLoopback());

    void Send(const classroom::NetworkMessage& message) { client.SendMessage(message); }
    void SendCode(const QString& code);
    /// Answers the host's request with the code, and gives its verdict.
    classroom::NetworkMessage EnterCode(const QString& code);
    classroom::NameChangeResponseMessage AskName(const QString& name);
    void JoinAsStudent(const QString& code, const QString& name);
    /// Chooses the option with that text.
    void Answer(const classroom::QuizQuestionMessage& question, const QString& option, float seconds = 1);

    /// Returns once the host has handled all that this peer sent, and all that it queued until then has arrived.
    void Sync();
    /// Falls silent, as a device does that is switched off.
    void Kill();

    /// Takes the oldest message of that class out of the inbox, waiting for one.
    template <class Message> Message Next() { return std::get<Message>(Take(IndexOf<Message>()).Body); }
    template <class Message> int Count() const
    {
        return static_cast<int>(
            std::ranges::count_if(inbox, [](const auto& message) { return message.template As<Message>(); }));
    }

    classroom::ClientBehavior client;
    QString deviceId;
    std::deque<classroom::NetworkMessage> inbox;
    bool isConnected = false;

private:
    template <class Message> static size_t IndexOf() { return classroom::MessageBody(Message{}).index(); }
    classroom::NetworkMessage Take(size_t index);

    bool _wasAskedForCode = false;
};

} // namespace movra::test
