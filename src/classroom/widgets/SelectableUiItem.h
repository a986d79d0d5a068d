#pragma once

#include "ui/controls/Selectable.h"
#include "ui/util/ComponentOn.h"

namespace movra::classroom {

/// Follows the focus of the control that it is declared in. Hiding the control clears the flag without an event.
class SelectableUiItem : public ui::ComponentOn<ui::Selectable>
{
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsSelected() const { return _isSelected; }

signals:
    void OnSelectEvent();
    void OnDeselectEvent();

protected:
    void Awake() override;
    void OnDisable() override { _isSelected = false; }

private:
    bool _isSelected = false;
};

} // namespace movra::classroom
