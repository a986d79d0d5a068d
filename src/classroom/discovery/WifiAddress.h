#pragma once

#include "platform/system/ILocalNetwork.h"

#include <optional>

namespace movra::classroom {

/// The address on which the host serves the classroom. Without one it logs "No connection to WIFI".
std::optional<QHostAddress> GetWifiAddress(const ILocalNetwork& network);

} // namespace movra::classroom
