#pragma once

#include <QStringList>

#include <chrono>

namespace movra::test {

/// Runs movra-content in the test's home folder and gives what it printed. Throws an Error with that when it fails, and
/// one that says so when it crashes or runs past `limit`.
QString RunContentTool(const QStringList& arguments, std::chrono::milliseconds limit = std::chrono::minutes(10));

} // namespace movra::test
