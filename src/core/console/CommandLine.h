#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace movra::core {

/// Runs typed lines and remembers them. The command "help" exists for as long as it does.
class CommandLine : public QObject
{
public:
    CommandLine();

    void Submit(const QString& line);

    /// One step back or forth through the history; nothing when there is no entry to show.
    std::optional<QString> Previous();
    std::optional<QString> Next();

    /// The name of the first command that begins with the text; empty for an empty text.
    static QString Suggest(const QString& text);

private:
    static void PrintHelp();

    QStringList _submittedCommands;
    std::optional<qsizetype> _lastShowedCommand;
};

} // namespace movra::core
