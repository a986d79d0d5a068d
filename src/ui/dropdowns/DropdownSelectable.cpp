/*
 * Ties the dropdown's tint, row marking and focus to its list. The tint begins with the press,
 * before the list opens, and goes when the list closes or the press comes to nothing.
 */
#include "ui/dropdowns/DropdownSelectable.h"

#include "ui/theme/Theme.h"

namespace movra::ui {

void DropdownSelectable::ChangeColor(const QColor& color)
{
    _color = color;
    emit ColorChanged();
}

void DropdownSelectable::HighlightActiveElement()
{
    if (auto* row = GetActiveItem())
        row->setProperty("current", true);
}

void DropdownSelectable::SelectFirstItem()
{
    // The tab reason passes visible keyboard focus on to the row; otherwise the row is selected
    // with a neutral reason.
    if (auto* row = Rows().value(0))
        row->Select(HasVisualFocus() ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void DropdownSelectable::PointerPressed(const QPointF&)
{
    ChangeColor(Theme::InteractiveSoft());
}

void DropdownSelectable::mouseUngrabEvent()
{
    Dropdown::mouseUngrabEvent();
    // An open list keeps its tint until `ListClosing`.
    if (!IsOpen())
        ChangeColor(Qt::white);
}

void DropdownSelectable::ListOpened()
{
    ChangeColor(Theme::InteractiveSoft());
    HighlightActiveElement();
    SelectFirstItem();
    emit OnOpen();
}

void DropdownSelectable::ListClosing()
{
    ChangeColor(Qt::white);
    emit OnClose();
}

} // namespace movra::ui
