/*
 * Remembers how many messages the console held at construction and later reads from that index on.
 * The console is kept by reference, so it must outlive the mark and keep its earlier messages.
 */
#include "tests/core/support/ConsoleMark.h"

#include "core/console/Console.h"
#include "core/log/Message.h"

namespace movra::test {

ConsoleMark::ConsoleMark(const core::Console& console) : _console(console), _mark(console.AllMessages().size()) {}

QStringList ConsoleMark::AboveInformation() const
{
    QStringList said;
    const auto& messages = _console.AllMessages();
    for (auto message = messages.begin() + qsizetype(_mark); message != messages.end(); ++message) {
        if (message->Type != core::MessageType::Info)
            said << core::NameOf(message->Type) + ": " + message->SMessage;
    }
    return said;
}

} // namespace movra::test
