/*
 * Decides what closing means in the current scene and routes both the close button and the Escape
 * key to it. Close asks about quitting in the bootstrap and main menu scenes, and elsewhere leaves
 * for the main menu through PreSceneClose. Tick follows Escape from frame to frame: at key-down it
 * settles what the press is for, while the key is held it reports a pending exit, and at key-up it
 * acts.
 */
#include "ui/global/GlobalButtons.h"

#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/input/Input.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDevice.h"
#include "ui/controls/Popup.h"
#include "ui/global/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/windows/Window.h"

#include <QQuickWindow>

namespace movra::ui {

using core::SceneLoader;
using core::TextFieldData;

GlobalButtons::GlobalButtons(WindowFactory& windowFactory, SceneLoader& sceneLoader, core::PreSceneClose& preSceneClose,
                             IDevice& device, Stage& stage)
    : _windowFactory(windowFactory),
      _sceneLoader(sceneLoader),
      _preSceneClose(preSceneClose),
      _device(device),
      _stage(stage)
{}

void GlobalButtons::Close()
{
    const QString scene = _sceneLoader.ActiveSceneName();
    if (scene == SceneLoader::BOOTSTRAP_SCENE_NAME || scene == SceneLoader::MAIN_MENU)
        ShowAppQuitDialog();
    else
        _preSceneClose.Leave([this] { _sceneLoader.StartLoadingMainMenu(); });
}

void GlobalButtons::ShowAppQuitDialog()
{
    // Further close requests are ignored while the dialog is open; its close event clears the flag
    // again.
    if (_isCloseDialogActive)
        return;
    CreateCustomWindow(_windowFactory,
                       {
                           .Title = TextFieldData::GetText(TextId::QuitTitle),
                           .Text = TextFieldData::GetText(TextId::QuitQuestion),
                           .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                        .DestructiveButton = true,
                                        .OnClick = [this] { _device.Quit(); }},
                                       {.Label = TextFieldData::GetText(TextId::No), .MainButton = true}},
                           .OnCloseEvent = [this] { _isCloseDialogActive = false; },
                           .CloseOnOutsideClick = true,
                       });
    _isCloseDialogActive = true;
}

void GlobalButtons::SetBackAvailable(bool isAvailable)
{
    _isBackAvailable = isAvailable;
    emit BackAvailableChanged();
}

void GlobalButtons::Tick()
{
    // An Escape that closes an open list is spent on that. The list is gone by the frame in which the key shows.
    if (Input::GetKeyDown(Qt::Key_Escape)) {
        _isEscapeForPopup = _wasPopupFocused;
        // Chosen at key-down, so the release acts on the window that had the focus then, even if
        // the focus moves in between.
        _escapeWindow = FocusedWindowClosedByEscape();
        // Kept apart from the pointer, which turns null if the window is destroyed before the
        // release. The flag still stops that release from reaching Close.
        _isEscapeForWindow = _escapeWindow != nullptr;
    }
    // Stored after the key-down check, which therefore sees the state of the previous frame. Moved
    // above it, the Escape that closed a list would also leave the scene.
    _wasPopupFocused = IsPopupFocused();
    // A press that has yet to show is on its way out too, until it turns out to be for a list or a window.
    const bool isEscapeHeld = (Input::GetKey(Qt::Key_Escape) && !_isEscapeForPopup && !_isEscapeForWindow)
                              || Input::IsKeyPressWaiting(Qt::Key_Escape);
    _preSceneClose.SetExitHeld(isEscapeHeld || _isClosePressed);
    // The popup flag is not cleared here: it holds until the next key-down sets it anew.
    if (!Input::GetKeyUp(Qt::Key_Escape) || _isEscapeForPopup)
        return;
    // Taking the flag and the window with exchange spends them on this release, so neither can
    // affect a later one.
    if (!std::exchange(_isEscapeForWindow, false))
        Close();
    else if (const auto window = std::exchange(_escapeWindow, nullptr); window && !window->IsClosing())
        window->Close();
}

WindowBase* GlobalButtons::FocusedWindowClosedByEscape() const
{
    // Walks from the focused item up to the nearest window, which alone decides. If it does not
    // close on Escape or is closing already, the result is null and windows further out are not
    // tried.
    for (QQuickItem* item = _stage.Window().activeFocusItem(); item; item = item->parentItem()) {
        if (auto* window = qobject_cast<WindowBase*>(item))
            return window->ClosesOnEscape() && !window->IsClosing() ? window : nullptr;
    }
    return nullptr;
}

bool GlobalButtons::IsPopupFocused() const
{
    // The nearest enclosing popup decides, even when it is closed and another one surrounds it.
    for (QQuickItem* item = _stage.Window().activeFocusItem(); item; item = item->parentItem()) {
        if (const auto* popup = qobject_cast<Popup*>(item))
            return popup->IsOpen();
    }
    return false;
}

} // namespace movra::ui
