/*
 * Runs a typed line by looking up its first word as a command and passing on the rest, and keeps
 * the lines for recall. Previous and Next move one shared position through that history, and
 * Submit clears it, so recall starts again from the newest line.
 */
#include "core/console/CommandLine.h"

#include "core/console/Command.h"
#include "core/log/Log.h"

namespace movra::core {

CommandLine::CommandLine()
{
    // Owned by this object and removed with it. While one instance lives, creating a second
    // throws, because the name is taken.
    Command::Create("help", "Print all commands", this).AddAction(&CommandLine::PrintHelp);
}

void CommandLine::Submit(const QString& line)
{
    _lastShowedCommand.reset();
    // A line equal to the last one isn't stored again. An empty line is stored too, since the
    // return comes after this.
    if (_submittedCommands.isEmpty() || _submittedCommands.last() != line)
        _submittedCommands.append(line);
    if (line.isEmpty())
        return;

    Log::PrintCommand(line);
    const QString name = line.section(' ', 0, 0);
    const Command* command = Command::Find(name);
    if (!command)
        Log::PrintCommand("<color=#E64545>Command doesn't exist!</color>");
    else if (!command->Invoke(line.mid(name.size())))
        Log::PrintCommand("<color=#E64545>Wrong command arguments!</color>");
}

std::optional<QString> CommandLine::Previous()
{
    if (_submittedCommands.isEmpty())
        return std::nullopt;
    // With three entries and no position yet this gives 3 - 1 = 2, the newest, then 1 and 0, where
    // it stays.
    _lastShowedCommand = std::max<qsizetype>(0, _lastShowedCommand.value_or(_submittedCommands.size()) - 1);
    return _submittedCommands[*_lastShowedCommand];
}

std::optional<QString> CommandLine::Next()
{
    if (!_lastShowedCommand)
        return std::nullopt;
    // Stops at the newest entry; before a first Previous there is no position to move from.
    _lastShowedCommand = std::min(*_lastShowedCommand + 1, _submittedCommands.size() - 1);
    return _submittedCommands[*_lastShowedCommand];
}

QString CommandLine::Suggest(const QString& text)
{
    const Command* command = text.isEmpty() ? nullptr : Command::StartsWith(text);
    return command ? command->Name() : QString();
}

void CommandLine::PrintHelp()
{
    for (const Command* command : Command::AllCommands()) {
        const QString& description = command->Description();
        Log::PrintCommand('\'' + command->Name() + '\'' + (description.isEmpty() ? "" : " - " + description));
    }
}

} // namespace movra::core
