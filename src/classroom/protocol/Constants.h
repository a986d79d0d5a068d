#pragma once

#include <cstdint>

/// What the host and the joining app must agree on; see docs/classroom.md.
namespace movra::classroom::Constants {

/// Marks the host's discovery datagrams. It is broadcast, so it is no secret.
inline constexpr char CONNECTION_KEY[] = "6f1d3c52-9a47-4be8-b0c3-72e5d81a94f6";

inline constexpr std::uint16_t BROADCAST_TRANSMITTER_PORT = 8001;
inline constexpr std::uint16_t BROADCAST_RECEIVER_PORT = 8002;
inline constexpr std::uint16_t MESSAGE_PORT = 8003;

/// The largest message that either side takes, in bytes.
inline constexpr int PAYLOAD_CAPACITY = 30000;

inline constexpr char ADMIN_HEADER_KEY[] = "isAdmin";
inline constexpr char ADMIN_HEADER_VALUE_TRUE[] = "true";
inline constexpr char ADMIN_HEADER_VALUE_FALSE[] = "false";

} // namespace movra::classroom::Constants
