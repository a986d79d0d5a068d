#pragma once

#include "ui/controls/InputField.h"

namespace movra::classroom {

/// What the joining app's fields share: an underline that shows focus or error, and an error line that the next edit
/// clears.
class UnderlinedInput : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of PinInput and MyInputComponent")
    Q_PROPERTY(movra::ui::InputField* inputField MEMBER _inputField)
    Q_PROPERTY(Border bottomBorder MEMBER _bottomBorder NOTIFY Changed)
    Q_PROPERTY(QString message MEMBER _message NOTIFY Changed)

public:
    enum Border { Deselected, Selected, Incorrect };
    Q_ENUM(Border)

    QString GetInput() const { return _inputField->Text(); }
    void SetText(const QString& text) { _inputField->SetText(text); }
    void SetInteractable(bool interactable) { _inputField->SetInteractable(interactable); }
    void Select() { _inputField->Select(); }
    void ClearMessage();

signals:
    void OnInputSelect(const QString& text);
    void OnInputDeselect(const QString& text);
    void OnSubmitEvent(const QString& text);
    void OnValueChangedEvent(const QString& text);

protected:
    void Awake() override;
    void OnEnable() override { ClearMessage(); }
    void ShowError(const QString& message);
    ui::InputField& Field() const { return *_inputField; }

private:
    void SetBorder(Border border);

    ui::InputField* _inputField = nullptr;
    Border _bottomBorder = Deselected;
    QString _message;
};

/// A code field shown as one slot for each digit. Typing and erasing always act at its end.
class PinInput : public UnderlinedInput
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PinInputBase)
    Q_PROPERTY(int slotCount MEMBER _slotCount NOTIFY Changed)
    /// What the slots show: the typed characters, then "_".
    Q_PROPERTY(QString texts READ Texts NOTIFY Changed)

public:
    void Reset();
    /// The host's reason for a refusal, or that the code is wrong.
    void SetIncorrectMessage(const QString& reason = {}) { ShowError(reason.isEmpty() ? "Неверный код" : reason); }
    QString Texts() const { return _typed.leftJustified(_slotCount, '_', true); }

signals:
    /// At every change: whether there is exactly one character for each slot.
    void OnFull(bool isFull);

protected:
    void Awake() override;
    void Tick() override { Field().SetCaretPosition(static_cast<int>(_typed.size())); }

private:
    int _slotCount = 3;
    QString _typed;
};

/// A one-line text field of the joining app.
class MyInputComponent : public UnderlinedInput
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MyInputComponentBase)
    Q_PROPERTY(QString incorrectMessage MEMBER _incorrectMessage)

public:
    void SetIncorrectMessage() { ShowError(_incorrectMessage); }

signals:
    /// At every change.
    void OnInputHasTextEvent(bool hasText);

protected:
    void Awake() override;

private:
    QString _incorrectMessage = "Это имя уже занято";
};

} // namespace movra::classroom
