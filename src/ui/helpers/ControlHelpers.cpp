/*
 * Small components that each attach one behaviour to a control: clearing a field, recolouring a
 * text, filling a dropdown, aligning right-to-left text and showing the Windows on-screen
 * keyboard. They connect to their control's signals when they awake or start, and do not depend on
 * one another.
 */
#include "ui/helpers/ControlHelpers.h"

#include "core/keyboard/VirtualKeyboard.h"
#include "core/rtl/RtlComponents.h"
#include "core/texts/TextFieldData.h"
#include "platform/input/Input.h"
#include "platform/system/IDevice.h"

#include <QQuickWindow>
#include <QScreen>

namespace movra::ui {

using core::TextFieldData;

void RemoveAllText::Start()
{
    // The field is also the context of the connection, so the handler is dropped when the field is
    // destroyed and the captured pointer is not used after that.
    connect(&Own(), &Button::Clicked, _inputField, [field = _inputField.get()] {
        field->SetText({});
        field->SetCaretPosition(0);
    });
    connect(_inputField, &InputField::TextChanged, this, &RemoveAllText::Refresh);
    Refresh();
}

void RemoveAllText::Refresh()
{
    const bool hasText = !_inputField->Text().isEmpty();
    // An item with zero opacity still receives input in Qt Quick, so the invisible button has to
    // be made inactive as well.
    Own().SetInteractable(hasText);
    Own().setOpacity(hasText ? 1 : 0);
}

void TextEventColorChanger::Awake()
{
    connect(&Own(), &Selectable::Selected, this, [this] { TextColorChange(_changeColor); });
    connect(&Own(), &Selectable::Deselected, this, [this] { TextColorChange(_normalColor); });
}

void TextEventColorChanger::TextColorChange(const QColor& color)
{
    if (_text)
        _text->setProperty("color", color);
}

void PopulateDropdownWithOptions::Start()
{
    Populate();
    // Fills the dropdown again after each load of the texts, as the options are copies of them.
    connect(&TextFieldData::Events(), &core::TextFieldEvents::OnDataLoaded, this,
            &PopulateDropdownWithOptions::Populate);
}

void PopulateDropdownWithOptions::Populate()
{
    QStringList options;
    for (const int id : std::as_const(_textCodes))
        options.append(TextFieldData::GetText(id));
    Own().SetOptions(options);
}

void InputFieldRTLHander::Awake()
{
    // The text to compare with at the first EndEdit: ending an edit without a change aligns
    // nothing.
    _currentText = Own().Text();
    connect(&Own(), &InputField::EndEdit, this, &InputFieldRTLHander::EndEdit);
}

void InputFieldRTLHander::EndEdit(const QString& text)
{
    // Looked up by name; a field without such a property gives null, and the alignment is skipped.
    auto* editor = Own().property("editor").value<QQuickItem*>();
    // The exchange stands first so that the new text is remembered even when a later condition
    // fails.
    if (std::exchange(_currentText, text) != text && editor && TextFieldData::IsRightToLeft()
        && core::HasRightToLeftLetters(text))
        core::AlignToRightEdge(*editor);
}

void WindowsOnScreenKeyboard::Inject(IDevice& device, core::VirtualKeyboard& virtualKeyboard)
{
    _device = &device;
    _virtualKeyboard = &virtualKeyboard;
}

void WindowsOnScreenKeyboard::Awake()
{
    // A device that was not injected counts as not being Windows. No connections are made in
    // either case, so selecting the field shows nothing.
    if (!_device || _device->Kind() != PlatformKind::Windows) {
        SetEnabled(false);
        return;
    }
    connect(&Own(), &Selectable::Selected, this, [this] { Guarded([this] { ActivateOnScreenKeyboard(); }); });
    connect(&Own(), &Selectable::Deselected, this, &WindowsOnScreenKeyboard::DeactivateOnScreenKeyboard);
}

void WindowsOnScreenKeyboard::Tick()
{
    if (KeyPressed())
        DeactivateOnScreenKeyboard();
}

void WindowsOnScreenKeyboard::ActivateOnScreenKeyboard()
{
    if (!_device->HasTouch())
        return;
    _isActive = true;
    _virtualKeyboard->ShowOnScreenKeyboard();
    const QScreen* screen = Item()->window()->screen();
    // QScreen gives device-independent pixels, and the ratio turns them into physical ones. A
    // screen of 1280 by 720 at ratio 1.5 becomes 1920 by 1080, which gives a keyboard of 640 by
    // 270 placed at (1280, 810).
    const QSize size = screen->size() * screen->devicePixelRatio();
    const QSizeF keyboard(size.width() / 3.0, size.height() * 0.25);
    _virtualKeyboard->RepositionOnScreenKeyboard(
        {{size.width() - keyboard.width(), size.height() - keyboard.height()}, keyboard});
}

void WindowsOnScreenKeyboard::DeactivateOnScreenKeyboard()
{
    // Hides only a keyboard that this component has shown, and once per showing, though a key, the
    // deselection and disabling may all lead here.
    if (std::exchange(_isActive, false))
        _virtualKeyboard->HideOnScreenKeyboard();
}

bool WindowsOnScreenKeyboard::KeyPressed()
{
    return Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter) || Input::GetKeyDown(Qt::Key_Escape);
}

} // namespace movra::ui
