/*
 * Stores the row's number, also when QML writes the property, and signals the change.
 */
#include "ui/lists/MovraListItem.h"

namespace movra::ui {

void MovraListItem::Init(int number)
{
    _number = number;
    emit Changed();
}

} // namespace movra::ui
