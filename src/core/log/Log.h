#pragma once

#include "core/log/Message.h"

#include <source_location>

namespace movra {
class IDevice;
class IDisplay;
} // namespace movra

namespace movra::core {

class Console;

/// The application's log. A message goes to the on-screen console, the log files and Qt's log; what others write to
/// Qt's log comes here too. Any thread may log, and no call fails. Before Init a message reaches Qt's log only.
class Log
{
public:
    using Origin = std::source_location;

    /// Attaches the console of this run. It is let go when it is destroyed.
    static void Init(Console* loggerConsole);

    /// Closes the files and stops listening to Qt's log.
    static void Shutdown();

    static void Print(const QString& message, MessageTag tag = MessageTag::General, Origin origin = Origin::current());
    static void PrintWarning(const QString& message, MessageTag tag = MessageTag::General,
                             Origin origin = Origin::current());
    static void PrintError(const QString& message, MessageTag tag = MessageTag::General,
                           Origin origin = Origin::current());
    static void PrintCommand(const QString& message, MessageTag tag = MessageTag::General,
                             Origin origin = Origin::current());

    /// Logs the application's version and what it runs on.
    static void LogAppInfo(const IDevice& device, const IDisplay& display);
};

/// How the log writes a flag: "True" or "False".
QString BoolText(bool value);

} // namespace movra::core
