#pragma once

#include <QStringList>

namespace movra::test {

/// Runs movra-content in the test's home folder. Throws an Error with what it printed when it fails.
void RunContentTool(const QStringList& arguments);

} // namespace movra::test
