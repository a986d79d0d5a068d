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

    /// The texts since the mark of every message that is more than information, oldest first.
    QStringList AboveInformation() const;

private:
    const core::Console& _console;
    size_t _mark;
};

} // namespace movra::test
