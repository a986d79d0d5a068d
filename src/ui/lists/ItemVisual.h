#pragma once

class QQuickItem;

namespace movra::ui {

/// Marks an item of a list as selected or not, through its parts named "Pointer", "Label colored" and "Icon colored".
void UpdateItemVisual(bool selected, const QQuickItem& item);

} // namespace movra::ui
