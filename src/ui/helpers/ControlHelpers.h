#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/util/ComponentOn.h"

namespace movra {
class IDevice;
}

namespace movra::core {
class VirtualKeyboard;
}

namespace movra::ui {

/// Makes its button clear an input field, and shows it only while there is something to clear.
class RemoveAllText : public ComponentOn<Button>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* inputField MEMBER _inputField)

protected:
    void Start() override;

private:
    void Refresh();

    QPointer<InputField> _inputField;
};

/// Recolours a text while its control is selected.
class TextEventColorChanger : public ComponentOn<Selectable>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER _text)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor)
    Q_PROPERTY(QColor changeColor MEMBER _changeColor)

public:
    Q_INVOKABLE void TextColorChange(const QColor& color);

protected:
    void Awake() override;

private:
    QPointer<QQuickItem> _text;
    QColor _normalColor;
    QColor _changeColor;
};

/// Replaces the options of its dropdown by interface texts.
class PopulateDropdownWithOptions : public ComponentOn<Dropdown>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> textCodes MEMBER _textCodes)

protected:
    void Start() override;

private:
    void Populate();

    QList<int> _textCodes;
};

/// In Arabic, aligns right-to-left text that was typed into its field to the right edge.
class InputFieldRTLHander : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void EndEdit(const QString& text);

    QString _currentText;
};

/// On a Windows touch device, shows the on-screen keyboard while its field is selected. Phones show their own.
class WindowsOnScreenKeyboard : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(IDevice& device, core::VirtualKeyboard& virtualKeyboard);

    /// In the lower right corner of the screen; does nothing without touch input.
    void ActivateOnScreenKeyboard();
    void DeactivateOnScreenKeyboard();
    /// Return, Enter or Escape went down in this frame.
    static bool KeyPressed();

protected:
    void Awake() override;
    void Tick() override;
    void OnDisable() override { DeactivateOnScreenKeyboard(); }

private:
    IDevice* _device = nullptr;
    core::VirtualKeyboard* _virtualKeyboard = nullptr;
    bool _isActive = false;
};

} // namespace movra::ui
