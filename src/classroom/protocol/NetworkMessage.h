#pragma once

#include "classroom/protocol/Messages.h"

#include <variant>

namespace movra::classroom {

using MessageBody =
    std::variant<ConnectionSettingsMessage, DeviceAuthorizationRequestMessage, DeviceAuthorizationResponseMessage,
                 ExecuteCommandMessage, GenericMessage, LobbyStateMessage, LocalizationSettingsResponseMessage,
                 LocalizationSettingsRequestMessage, NameChangeRequestMessage, NameChangeResponseMessage,
                 QuizAnswerMessage, QuizCorrectQuestionMessage, QuizDataMessage, QuizParticipantsMessage,
                 QuizQuestionMessage, QuizResultsMessage, QuizStateMessage, QuizTotalStudentResultsMessage,
                 QuizQuestionResultsMessage, SendEmailMessage, StartCountDownMessage, StartQuizMessage>;

/// One message of the catalogue with its headers and, on the host, its recipient.
struct NetworkMessage
{
    template <class Message>
    requires std::is_constructible_v<MessageBody, Message> NetworkMessage(Message body) : Body(std::move(body)) {}

    /// The message when it is of that class, else null.
    template <class Message> const Message* As() const { return std::get_if<Message>(&Body); }

    /// A copy for the same recipient, without the headers.
    NetworkMessage Clone() const;

    MessageBody Body;
    std::map<QString, QString> Headers;
    /// The host's id of the connection that is to receive this copy. Not sent.
    int RecipientInternalId = 0;
};

} // namespace movra::classroom
