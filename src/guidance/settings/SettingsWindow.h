#pragma once

#include "ui/windows/Window.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// Holds the settings panels. They store each change at once, so closing has nothing to save.
class SettingsWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT

private:
    void OutsideClick() override { Close(); }
};

SettingsWindow* CreateSettings(ui::WindowFactory& factory);

} // namespace movra::guidance
