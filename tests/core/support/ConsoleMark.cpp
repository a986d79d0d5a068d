#include "tests/core/support/ConsoleMark.h"

#include "core/console/Console.h"

namespace movra::test {

ConsoleMark::ConsoleMark(const core::Console& console) : _console(console), _mark(console.AllMessages().size()) {}

QStringList ConsoleMark::AboveInformation() const
{
    QStringList said;
    const auto& messages = _console.AllMessages();
    for (auto message = messages.begin() + qsizetype(_mark); message != messages.end(); ++message) {
        using core::MessageType;
        if (message->Type != MessageType::Info)
            said << (message->Type == MessageType::Warning ? "Warning: "
                     : message->Type == MessageType::Error ? "Error: "
                                                           : "Command: ")
                        + message->SMessage;
    }
    return said;
}

} // namespace movra::test
