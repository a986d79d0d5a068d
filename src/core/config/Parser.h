#pragma once

#include <QStringList>

namespace movra::core::Parser {

/// Splits a line of "user.cfg" at blanks and tabs. Double quotes group a token; nothing is unescaped.
QStringList Tokenize(const QString& line);

} // namespace movra::core::Parser
