#pragma once

#include <QStringList>

namespace movra::core {
class Console;
}

namespace movra::test {

/// A place in what the console has been told, for reading what comes after it.
class ConsoleMark
{
public:
    explicit ConsoleMark(const core::Console& console);

    /// Every message since the mark that is more than information, oldest first, as its level and text:
    /// "Warning: …", "Error: …" or "Command: …", so that a check also sees a handled failure that is logged as an
    /// error.
    QStringList AboveInformation() const;

private:
    const core::Console& _console;
    size_t _mark;
};

} // namespace movra::test
