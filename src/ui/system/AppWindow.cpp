/*
 * Supplies the about window's texts from the constants in BuildSettings and creates the window
 * from its QML template. The getters are static, so the texts can be read without a window.
 */
#include "ui/system/AppWindow.h"

#include "ui/system/BuildSettings.h"

namespace movra::ui {

QString AppWindow::Version()
{
    return BuildSettings::Version;
}

QString AppWindow::Company()
{
    return BuildSettings::Company;
}

QString AppWindow::Copyright()
{
    return BuildSettings::Copyright;
}

QString AppWindow::Licence()
{
    return BuildSettings::Licence;
}

QString AppWindow::SourceUrl()
{
    return BuildSettings::SourceUrl;
}

AppWindow* CreateAppWindow(WindowFactory& factory)
{
    return factory.Create<AppWindow>({"ui/system/AppWindowTemplate.qml"});
}

} // namespace movra::ui
