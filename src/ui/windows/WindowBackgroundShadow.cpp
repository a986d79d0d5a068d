/*
 * Keeps one shadow item directly behind the newest open window and hides it when none is open. It
 * shares the windows' parent, since stacking works only among siblings, and is placed anew
 * whenever the factory reports an opening or a closing.
 */
#include "ui/windows/WindowBackgroundShadow.h"

#include "platform/stage/Stage.h"

namespace movra::ui {

WindowBackgroundShadow::WindowBackgroundShadow(Stage& stage, Context& services, WindowFactory& windowFactory)
    : _windowFactory(windowFactory),
      _shadow(stage.Instantiate("ui/windows/ShadowTemplate.qml", windowFactory.Content(), services))
{
    connect(&windowFactory, &WindowFactory::OnWindowOpened, this, &WindowBackgroundShadow::UpdateBlocker);
    connect(&windowFactory, &WindowFactory::OnWindowClosed, this, &WindowBackgroundShadow::UpdateBlocker);
    UpdateBlocker();
}

void WindowBackgroundShadow::UpdateBlocker()
{
    const auto& windows = _windowFactory.ActiveWindows();
    _shadow->setVisible(!windows.empty());
    if (!windows.empty())
        _shadow->stackBefore(windows.back());
}

} // namespace movra::ui
