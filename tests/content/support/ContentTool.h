#pragma once

#include <QStringList>

#include <chrono>

namespace movra::test {

/// Runs movra-content in the test's home folder and gives what it printed. Throws an Error with that when it fails, and
/// one that says so when it crashes or runs past `limit`, if it is given one.
QString RunContentTool(const QStringList& arguments, std::chrono::milliseconds limit = std::chrono::milliseconds(-1));

} // namespace movra::test
