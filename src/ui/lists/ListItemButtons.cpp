/*
 * Turns a click into the list signal that the subclass chose at construction.
 */
#include "ui/lists/ListItemButtons.h"

namespace movra::ui {

ListItemButton::ListItemButton(ListSignal signal)
{
    // The list and the id are read at the click, since QML assigns them after construction.
    connect(this, &Button::Clicked, this, [this, signal] {
        if (_list)
            emit(_list->*signal)(_buttonId);
    });
}

} // namespace movra::ui
