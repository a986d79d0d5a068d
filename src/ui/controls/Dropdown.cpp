/*
 * Holds the chosen index into a list of options and opens a popup to change it. Show opens the
 * list, the popup's Dismissed signal and a row's Choose both close it through Hide, and changes of
 * the index pass through Set.
 */
#include "ui/controls/Dropdown.h"

#include "ui/util/Extensions.h"

namespace movra::ui {

void Dropdown::SetOptions(const QStringList& options)
{
    if (options == _options)
        return;
    Hide();
    _options = options;
    // Limits the kept index to the new options: 4 becomes 2 when there are three.
    SetValueWithoutNotify(_value);
    emit OptionsChanged();
    emit Changed();
}

void Dropdown::Set(int index, bool notify)
{
    // A template sets value and options in no particular order.
    if (isComponentComplete())
        index = std::clamp(index, 0, std::max(0, int(_options.size()) - 1));
    if (std::exchange(_value, index) == index)
        return;
    emit Changed();
    if (notify)
        emit ValueChanged(index);
}

void Dropdown::SetPopup(Popup* popup)
{
    _popup = popup;
    connect(popup, &Popup::Dismissed, this, &Dropdown::Hide);
}

void Dropdown::Show()
{
    if (_open || _options.isEmpty())
        return;
    _open = true;
    emit OpenChanged();
    _popup->SetOpen(true);
    ListOpened();
}

void Dropdown::Hide()
{
    if (!_open)
        return;
    // Read before the popup closes, since a row that is hidden gives up the focus.
    const bool byKeyboard = std::ranges::any_of(Rows(), &Selectable::HasVisualFocus);
    ListClosing();
    _open = false;
    _popup->SetOpen(false);
    emit OpenChanged();
    if (isVisible())
        Select(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void Dropdown::Choose(int index)
{
    Hide();
    SetValue(index);
}

QList<Button*> Dropdown::Rows() const
{
    return Extensions::GetAllChildren<Button>(*_popup);
}

} // namespace movra::ui
