#pragma once

#include "core/console/CommandLine.h"
#include "platform/stage/Component.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"

namespace movra::core {
class Console;
}

namespace movra::ui {

/// The console's one input field: a search, or a command line with history (Up, Down) and completion (Tab).
class ConsoleInput : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::InputField* inputField MEMBER _inputField)
    /// Its options are "Search" and "Command", in this order.
    Q_PROPERTY(movra::ui::Dropdown* dropdownMode MEMBER _dropdownMode)
    Q_PROPERTY(QString inputAutocompletion MEMBER _inputAutocompletion NOTIFY Changed)

public:
    void Inject(core::Console& console) { _console = &console; }

protected:
    void Awake() override;
    void OnEnable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class InputMode { Search, Command };

    InputMode Mode() const { return InputMode(_dropdownMode->Value()); }
    void OnModeChanged();
    void OnTyped(const QString& text);
    void Submit();
    void ShowText(const std::optional<QString>& text);
    void Suggest(const QString& command);

    core::Console* _console = nullptr;
    core::CommandLine _commandLine;
    QPointer<InputField> _inputField;
    QPointer<Dropdown> _dropdownMode;
    QString _inputAutocompletion;
    QString _inputLastValue;
};

} // namespace movra::ui
