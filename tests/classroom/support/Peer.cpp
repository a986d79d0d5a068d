#include "tests/classroom/support/Peer.h"

#include "platform/runtime/FrameLoop.h"

#include <QUuid>

namespace movra::test {

using namespace classroom;

Peer::Peer(const QHostAddress& host) : deviceId(QUuid::createUuid().toString())
{
    connect(&client, &ClientBehavior::OnConnectionEvent, this, [this] { isConnected = true; });
    connect(&client, &ClientBehavior::OnDisconnectEvent, this, [this] { isConnected = _wasAskedForCode = false; });
    connect(&client, &ClientBehavior::OnMessageReceiveEvent, this,
            [this](const NetworkMessage& message) { inbox.push_back(message); });
    if (!host.isNull())
        client.CreateConnection(host);
}

void Peer::SendCode(const QString& code)
{
    if (!std::exchange(_wasAskedForCode, true))
        Next<DeviceAuthorizationRequestMessage>();
    Send(DeviceAuthorizationResponseMessage{deviceId, "", "Scripted peer", code});
}

NetworkMessage Peer::EnterCode(const QString& code)
{
    SendCode(code);
    return Take(IndexOf<DeviceAuthorizationRequestMessage>());
}

NameChangeResponseMessage Peer::AskName(const QString& name)
{
    Send(NameChangeRequestMessage{name});
    return Next<NameChangeResponseMessage>();
}

void Peer::JoinAsStudent(const QString& code, const QString& name)
{
    if (EnterCode(code).As<DeviceAuthorizationRequestMessage>()->RequestType != AuthRequestType::NotifySuccess
        || AskName(name).ResponseType != NameChangeResposeType::Success)
        throw std::logic_error("The host refused " + name.toStdString());
}

void Peer::Answer(const QuizQuestionMessage& question, const QString& option, float seconds)
{
    const auto chosen = std::ranges::find(question.AnswerOptions, option, &AnswerOptionModel::Text);
    if (chosen == question.AnswerOptions.end())
        throw std::logic_error("There is no option " + option.toStdString());
    Send(QuizAnswerMessage{question.QuestionText, chosen->Id, seconds});
}

void Peer::Sync()
{
    Send(LocalizationSettingsRequestMessage{});
    Next<LocalizationSettingsResponseMessage>();
}

void Peer::Kill()
{
    FrameLoop::Instance().disconnect(&client);
}

NetworkMessage Peer::Take(size_t index)
{
    const auto find = [&] {
        return std::ranges::find(inbox, index, [](const auto& message) { return message.Body.index(); });
    };
    if (!RunUntil([&] { return find() != inbox.end(); }))
        throw std::logic_error("No message of class " + std::to_string(index) + " arrived");
    const auto found = find();
    NetworkMessage message = std::move(*found);
    inbox.erase(found);
    return message;
}

} // namespace movra::test
