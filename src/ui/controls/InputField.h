#pragma once

#include "ui/controls/Selectable.h"

#include <QColor>
#include <QPointer>

namespace movra::ui {

/// An editable text. Its looks are `InputField`, `SearchField`, `EmailField` and `TextArea`, which hold the `editor`.
class InputField : public Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    /// The most UTF-16 units that the text may have; 0 for no limit.
    Q_PROPERTY(int characterLimit MEMBER _characterLimit NOTIFY Changed)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY Changed)
    Q_PROPERTY(QQuickItem* editor MEMBER _editor NOTIFY Changed)

public:
    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    const QString& Text() const { return _text; }
    /// Raises `ValueChanged` unless the field already holds that text.
    void SetText(const QString& text) { Set(text, true); }
    void SetTextWithoutNotify(const QString& text) { Set(text, false); }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    void SetSelectedColor(const QColor& color);
    void SetCaretPosition(int position);

    /// Return was pressed in a single-line field.
    Q_INVOKABLE void Submit();

signals:
    void ValueChanged(const QString& text);
    /// Return was pressed or the field lost the focus.
    void EndEdit(const QString& text);
    void Submitted(const QString& text);
    /// For the look: raised by the silent setter too.
    void TextChanged();

private:
    void Set(const QString& text, bool notify);

    QString _text;
    int _characterLimit = 0;
    QColor _selectedColor = Qt::black;
    QPointer<QQuickItem> _editor;
};

/// Tells keyboard shortcuts when to keep still.
namespace KeyboardFocus {

/// An input field has the keyboard. Nothing is stored, so a field that disappears cannot leave this set.
bool IsTyping();
/// The visible input field that has the keyboard, or none.
InputField* Field();

} // namespace KeyboardFocus

} // namespace movra::ui
