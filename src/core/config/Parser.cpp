/*
 * Cuts a line into tokens with one position that the helpers share and move forward: blanks are
 * skipped, then a quoted or a plain token is read.
 */
#include "core/config/Parser.h"

namespace movra::core::Parser {

namespace {

constexpr int MAX_TOKENS = 10000;

bool IsWhite(QChar c)
{
    return c == ' ' || c == '\t';
}

bool IsQuote(const QString& line, qsizetype position)
{
    // A quote after a backslash neither opens nor closes a token, and the backslash stays in the
    // text.
    return line[position] == '"' && (position == 0 || line[position - 1] != '\\');
}

void SkipWhite(const QString& line, qsizetype& position)
{
    while (position < line.size() && IsWhite(line[position]))
        ++position;
}

QString Parse(const QString& line, qsizetype& position)
{
    const qsizetype start = position;
    while (position < line.size() && !IsWhite(line[position]))
        ++position;
    return line.mid(start, position - start);
}

QString ParseQuoted(const QString& line, qsizetype& position)
{
    const qsizetype start = ++position;
    while (position < line.size() && !IsQuote(line, position))
        ++position;
    // The increment steps over the closing quote: "ab" at the start of a line gives start 1, end 3
    // and position 4. Without a closing quote the position ends one past the line's size, hence
    // the >= in Tokenize.
    return line.mid(start, position++ - start);
}

} // namespace

QStringList Tokenize(const QString& line)
{
    QStringList tokens;
    qsizetype position = 0;
    while (tokens.size() < MAX_TOKENS) {
        SkipWhite(line, position);
        if (position >= line.size())
            break;
        tokens.append(IsQuote(line, position) ? ParseQuoted(line, position) : Parse(line, position));
    }
    return tokens;
}

} // namespace movra::core::Parser
