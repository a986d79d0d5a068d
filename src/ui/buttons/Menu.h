#pragma once

#include "platform/runtime/Ownership.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// Base of a menu entry that removes its control from scenes that do not need it.
template <class Control> class Menu : public ComponentOn<Control>
{
protected:
    virtual bool IsNeededOnScene() const = 0;

    void Awake() override
    {
        if (!IsNeededOnScene())
            Destroy(this->Item());
    }
};

/// A menu entry on a button.
class ButtonMenu : public Menu<Button>
{
protected:
    virtual void Clicked() = 0;

    void Awake() override
    {
        Menu::Awake();
        connect(&Own(), &Button::Clicked, this, &ButtonMenu::Clicked);
    }
};

/// A menu entry on a toggle.
class ToggleMenu : public Menu<Toggle>
{
protected:
    virtual void Toggled(bool isOn) = 0;

    void Awake() override
    {
        Menu::Awake();
        connect(&Own(), &Toggle::ValueChanged, this, &ToggleMenu::Toggled);
    }
};

} // namespace movra::ui
