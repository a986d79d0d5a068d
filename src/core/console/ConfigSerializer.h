#pragma once

#include <QString>

namespace movra::core {

class Config;

/// Keeps the console's options in "logger.json".
class ConfigSerializer
{
public:
    static QString ConfigPath();

    /// Fills the options from the file and writes them back at every change.
    /// A missing or unreadable file leaves the defaults.
    static void Attach(Config& config);

    static void SerializeConfig(const Config& config);
};

} // namespace movra::core
