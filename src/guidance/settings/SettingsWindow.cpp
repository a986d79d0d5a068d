/*
 * Creates the settings window from its QML template through the given factory, without passing any
 * data.
 */
#include "guidance/settings/SettingsWindow.h"

#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

SettingsWindow* CreateSettings(ui::WindowFactory& factory)
{
    return factory.Create<SettingsWindow>({"guidance/settings/SettingsWindowTemplate.qml"});
}

} // namespace movra::guidance
