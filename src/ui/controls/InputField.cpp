/*
 * Stores the text of a field and cuts it to the character limit. Changes pass through Set, while
 * submitting or losing the selection raises EndEdit with the stored text. KeyboardFocus derives
 * its answer from the application's focus object.
 */
#include "ui/controls/InputField.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>

namespace movra::ui {

InputField::InputField(QQuickItem* parent) : Selectable(parent)
{
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(false);
    setCursor(Qt::IBeamCursor);
    connect(this, &Selectable::Deselected, this, [this] { emit EndEdit(_text); });
}

InputField::~InputField()
{
    // The lambda connected in the constructor reads _text, which is gone once the base destructors
    // run.
    disconnect(this, nullptr, this, nullptr);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit;
    emit Changed();
    SetText(_text);
}

void InputField::SetSelectedColor(const QColor& color)
{
    _selectedColor = color;
    emit Changed();
}

void InputField::SetCaretPosition(int position)
{
    if (_editor)
        _editor->setProperty("cursorPosition", std::clamp(position, 0, int(_text.size())));
}

void InputField::Submit()
{
    emit EndEdit(_text);
    emit Submitted(_text);
}

void InputField::Set(const QString& text, bool notify)
{
    const bool tooLong = _characterLimit > 0 && text.size() > _characterLimit;
    // The cut must not split a surrogate pair: with a limit of 5, four letters and an emoji make 6
    // units, and 4 are kept.
    const QString allowed = tooLong ? text.left(_characterLimit - text[_characterLimit].isLowSurrogate()) : text;
    const bool changed = std::exchange(_text, allowed) != allowed;
    // Raised after a cut even if the stored text stays the same, since the editor may still show
    // the excess.
    if (changed || tooLong)
        emit TextChanged();
    if (tooLong)
        SetCaretPosition(_characterLimit);
    if (changed && notify)
        emit ValueChanged(allowed);
}

bool KeyboardFocus::IsTyping()
{
    return Field() != nullptr;
}

InputField* KeyboardFocus::Field()
{
    for (auto* item = qobject_cast<QQuickItem*>(QGuiApplication::focusObject()); item; item = item->parentItem()) {
        if (auto* field = qobject_cast<InputField*>(item))
            return field->isVisible() ? field : nullptr;
    }
    return nullptr;
}

} // namespace movra::ui
