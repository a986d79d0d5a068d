/*
 * Keeps the process-wide registry of console commands and runs their overloads. The constructor
 * enters a command and the destructor takes it out, so the registry holds plain pointers while the
 * QObject owner controls the lifetime. Invoke splits the arguments into words and offers them to
 * the overloads in order of priority until one accepts.
 */
#include "core/console/Command.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra::core {

namespace {

std::vector<Command*> commands;

} // namespace

Command::Command(QString name, QString description, QObject* owner)
    : QObject(owner), _name(std::move(name)), _description(std::move(description))
{
    // Inserting at the sorted place keeps the name order that StartsWith and AllCommands promise.
    commands.insert(std::ranges::upper_bound(commands, _name, {}, &Command::_name), this);
}

Command::~Command()
{
    std::erase(commands, this);
}

Command& Command::Create(const QString& name, const QString& description, QObject* owner)
{
    if (Find(name))
        throw Error("Command with the name '" + name + "' already exists");
    if (name.contains(' ') || name.contains('\n') || name.contains('\t'))
        throw Error("Command should not have empty spaces");
    // The command becomes a child of its owner, which deletes it; without an owner it stays until
    // Remove.
    return *new Command(name, description, owner);
}

Command* Command::Find(const QString& name)
{
    const auto found = std::ranges::find(commands, name, &Command::_name);
    return found == commands.end() ? nullptr : *found;
}

Command* Command::StartsWith(const QString& text)
{
    const auto found =
        std::ranges::find_if(commands, [&](const Command* command) { return command->_name.startsWith(text); });
    return found == commands.end() ? nullptr : *found;
}

void Command::Remove(const QString& name)
{
    const Command* command = Find(name);
    if (!command)
        throw Error("Command with the name '" + name + "' doesn't exist");
    // The destructor clears the registry entry, and QObject detaches the command from its owner,
    // so it isn't deleted twice.
    delete command;
}

const std::vector<Command*>& Command::AllCommands()
{
    return commands;
}

Command& Command::Add(InvokableAction action)
{
    // Priorities fall along the list and equal ones keep the order of adding. Each argument gives
    // a digit, so two integers make 33 and are tried before a text and an integer, 13.
    const auto place = std::ranges::upper_bound(_actions, action.priority, std::greater(), &InvokableAction::priority);
    _actions.insert(place, std::move(action));
    return *this;
}

bool Command::Invoke(const QString& arguments) const
{
    // Runs of blanks yield no empty words, and blank arguments give an empty list, which fits an
    // overload without parameters.
    const QStringList words = arguments.split(' ', Qt::SkipEmptyParts);
    // A copy, because an action may remove its own command.
    const std::vector<InvokableAction> overloads = _actions;
    return std::ranges::any_of(overloads, [&](const InvokableAction& overload) { return overload.action(words); });
}

} // namespace movra::core
