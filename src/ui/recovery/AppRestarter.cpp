/*
 * Watches console messages for an input device failure and asks whether to restart. A matching
 * message sets `_busy` and starts `Ask`, which opens the box one frame later. Yes reloads the
 * scenes, and closing the box by any route clears `_busy`, so a later failure can ask again.
 */
#include "ui/recovery/AppRestarter.h"

#include "core/console/Console.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Async.h"
#include "ui/message/CustomWindow.h"
#include "ui/recovery/TextIds.h"

namespace movra::ui {

using core::TextFieldData;

AppRestarter::AppRestarter(core::SceneLoader& sceneLoader, WindowFactory& windowFactory, core::Console& console)
    : _sceneLoader(sceneLoader), _windowFactory(windowFactory), _console(console)
{}

void AppRestarter::AttachListenerToInputDeviceError()
{
    connect(&_console, &core::Console::OnMessage, this, [this](const QString& text) {
        // The text is tested first, so other messages leave the flag alone. Further matches are
        // ignored from here until the box closes, which keeps a burst of errors from stacking
        // boxes.
        if (text.contains(u"<RI.Hid> Failed to create device file") && !std::exchange(_busy, true))
            Spawn(this, Ask());
    });
}

void AppRestarter::RestartApp()
{
    _sceneLoader.ReloadScenes();
}

Task<> AppRestarter::Ask()
{
    // A message is logged from anywhere, even from the middle of making another window.
    co_await NextFrame();
    CreateCustomWindow(_windowFactory,
                       {
                           .Title = TextFieldData::GetText(TextId::InputDeviceFailed),
                           .Text = TextFieldData::GetText(TextId::RestartQuestion),
                           .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                        .DestructiveButton = true,
                                        .OnClick = [this] { RestartApp(); }},
                                       {.Label = TextFieldData::GetText(TextId::No), .MainButton = true}},
                           .OnCloseEvent = [this] { _busy = false; },
                           .CloseOnOutsideClick = true,
                       });
}

} // namespace movra::ui
