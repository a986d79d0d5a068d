/*
 * Turns typing into a console search or a command line, depending on the dropdown. Each change of
 * the text goes through OnTyped, which either searches at once or updates the completion, while a
 * command runs only on submit. An event filter on the inner editor takes the history and
 * completion keys before the editor sees them.
 */
#include "ui/console/ConsoleInput.h"

#include "core/console/Console.h"
#include "platform/runtime/Async.h"

namespace movra::ui {

namespace {

/// The list that has just closed gives the focus back to its dropdown first.
Task<> SelectNextFrame(InputField* field)
{
    co_await NextFrame();
    field->Select();
    field->SetCaretPosition(int(field->Text().size()));
}

} // namespace

void ConsoleInput::Awake()
{
    connect(_dropdownMode, &Dropdown::ValueChanged, this, &ConsoleInput::OnModeChanged);
    connect(_inputField, &InputField::ValueChanged, this, &ConsoleInput::OnTyped);
    connect(_inputField, &InputField::Submitted, this, [this] { Guarded([this] { Submit(); }); });
    _inputField->property("editor").value<QQuickItem*>()->installEventFilter(this);
}

void ConsoleInput::OnEnable()
{
    if (Mode() == InputMode::Command)
        Spawn(_inputField, SelectNextFrame(_inputField));
}

// Returning true consumes the key, so Tab does not move the focus and the arrows do not reach the
// editor.
bool ConsoleInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        ShowText(_commandLine.Previous());
        return true;
    case Qt::Key_Down:
        ShowText(_commandLine.Next());
        return true;
    case Qt::Key_Tab:
        ShowText(_inputAutocompletion);
        return true;
    default:
        return false;
    }
}

void ConsoleInput::OnModeChanged()
{
    _inputLastValue.clear();
    // Without notifying, because OnTyped would otherwise handle the clearing as typing; the
    // suggestion and the search are reset explicitly below.
    _inputField->SetTextWithoutNotify({});
    Suggest({});
    _console->ClearSearch();
    Spawn(_inputField, SelectNextFrame(_inputField));
}

void ConsoleInput::OnTyped(const QString& text)
{
    // The backquote also toggles the console, so it must not stay in the text: "abc`" goes back to
    // "abc", the last accepted value.
    if (text.endsWith('`')) {
        _inputField->SetTextWithoutNotify(_inputLastValue);
        return;
    }
    _inputLastValue = text;
    if (Mode() == InputMode::Command)
        Suggest(core::CommandLine::Suggest(text));
    else
        _console->ChangeSearch(text);
}

void ConsoleInput::Submit()
{
    if (Mode() != InputMode::Command)
        return;
    // Taken before the field is cleared, which would lose it.
    const QString line = _inputField->Text();
    _inputField->SetText({});
    _commandLine.Submit(line);
    _inputField->Select();
}

void ConsoleInput::ShowText(const std::optional<QString>& text)
{
    // No value means there is nothing to show, and the typed text stays.
    if (!text)
        return;
    _inputField->SetText(*text);
    _inputField->SetCaretPosition(int(text->size()));
}

void ConsoleInput::Suggest(const QString& command)
{
    _inputAutocompletion = command;
    emit Changed();
}

} // namespace movra::ui
