/*
 * Turns the control's focus signals into a flag and two events.
 */
#include "classroom/widgets/SelectableUiItem.h"

namespace movra::classroom {

void SelectableUiItem::Awake()
{
    connect(&Own(), &ui::Selectable::Selected, this, [this] {
        _isSelected = true;
        emit OnSelectEvent();
    });
    connect(&Own(), &ui::Selectable::Deselected, this, [this] {
        // The exchange lets through only the end of a selection still on record, so a Deselected
        // after OnDisable() stays silent.
        if (std::exchange(_isSelected, false) && Own().isVisible())
            emit OnDeselectEvent();
    });
}

} // namespace movra::classroom
