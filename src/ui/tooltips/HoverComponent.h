#pragma once

#include "platform/stage/Component.h"

namespace movra::ui {

/// A component that hears the pointer enter and leave its item. Moving between the item and its descendants is neither.
/// The item, or something inside it, must take the pointer, as controls and panels do.
class HoverComponent : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool IsHovered() const { return _hovered; }

protected:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    void Tick() override;
    void OnDisable() override { _hovered = false; }

private:
    bool _hovered = false;
};

} // namespace movra::ui
