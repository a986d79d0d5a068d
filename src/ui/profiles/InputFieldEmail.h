#pragma once

#include "ui/inputs/InputFieldError.h"
#include "ui/inputs/InputFieldHistory.h"

namespace movra::ui {

/// Makes a history field an e-mail input: it validates, offers the local users' addresses, and turns a new address into
/// the active user when it is hidden or destroyed. Its look is `EmailField`, whose `email` it is.
class InputFieldEmail : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT
    /// An empty field is an error from the start.
    Q_PROPERTY(bool requireEmailOnStart MEMBER _requireEmailOnStart)
    Q_PROPERTY(QString placeholderAddress READ PlaceholderAddress CONSTANT)

public:
    static bool Validate(const QString& value);
    static QString PlaceholderAddress();

    /// The address without the blanks around it, as it is checked and stored.
    QString GetValue() const { return Own().Text().trimmed(); }
    bool IsValueValid() const { return Validate(GetValue()); }
    void SaveAsActive() { _history->SaveInput(); }

    InputField& Field() const { return Own(); }
    InputFieldError& ErrorDisplay() const { return *_error; }

signals:
    /// After every edit, with `GetValue`.
    void OnValueChange(const QString& value, bool isValid);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { SaveAsActive(); }

private:
    void InputFieldValueChange(const QString& value);

    bool _requireEmailOnStart = false;
    QPointer<InputFieldHistory> _history;
    QPointer<InputFieldError> _error;
};

} // namespace movra::ui
