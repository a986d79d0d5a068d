/*
 * Raises the C++ and the QML click signal, watching for deletion between them.
 */
#include "ui/controls/Button.h"

namespace movra::ui {

void Button::Click()
{
    if (!IsUsable())
        return;
    const QPointer alive(this);
    emit Clicked();
    if (alive)
        emit clicked();
}

} // namespace movra::ui
