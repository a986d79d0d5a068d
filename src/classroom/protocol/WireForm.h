#pragma once

#include "classroom/protocol/NetworkMessage.h"

// Messages as they travel: UTF-8 JSON with embedded type names, described in docs/classroom.md.
namespace movra::classroom {

QByteArray WriteMessage(const NetworkMessage& message);

/// A payload that is no message of the catalogue gives nothing. That is logged, but never the payload itself.
std::optional<NetworkMessage> ReadMessage(const QByteArray& payload);

QString ClassName(const NetworkMessage& message);

/// The message's JSON, or only its class name when it holds the Wi-Fi password.
QString LogText(const NetworkMessage& message);

} // namespace movra::classroom
